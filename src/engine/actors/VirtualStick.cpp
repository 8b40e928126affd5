/*
 * Turns a finger's drag, or held keys, into a direction with a strength. `_reach` is where the
 * knob stands and `_value` is what listeners get, which differ under a finger because of the dead
 * zone. `_finger` decides who is in charge: while it is set, `Update` leaves the keys alone.
 */
#include "engine/actors/VirtualStick.h"

#include "engine/actors/KeyShortcut.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

constexpr float RingSize = 188.0f;
constexpr float KnobSize = 84.0f;
constexpr float Travel = 60.0f;

// Shares of the knob's travel.
constexpr float DeadZone = 0.12f;
// Full strength comes before the edge: at 0.7 * 60 = 42 units from the centre.
constexpr float FullTilt = 0.7f;

constexpr Skin RingSkin{.Fill = Palette::Ink.WithAlpha(0.3f),
                        .Radius = Skin::Round,
                        .Outline = Palette::Paper.WithAlpha(0.42f),
                        .OutlineWidth = 3};
constexpr Skin KnobSkin{.Fill = Palette::Paper.WithAlpha(0.8f), .Radius = Skin::Round, .OutlineWidth = 3};

float KeyAxis(Key less, Key otherLess, Key more, Key otherMore) {
    const Input& input = Input::Current();
    const auto held = [&](Key key, Key other) { return input.IsHeld(key) || input.IsHeld(other) ? 1.0f : 0.0f; };
    return held(more, otherMore) - held(less, otherLess);
}

} // namespace

void VirtualStick::ResetStick() {
    // A finger that is still down is ignored from here on, until it presses again.
    _finger.reset();
    _reach = {};
    SetValue({});
}

void VirtualStick::OnCreate() {
    Ui::Box(*this, "Ring", RingSkin, {.Anchor = Anchor::Centre, .Width = RingSize, .Height = RingSize});
    _knob = &Ui::Box(*this, "Knob", KnobSkin, {.Anchor = Anchor::Centre, .Width = KnobSize, .Height = KnobSize});
    OnPointerUp.Connect(*this, [this](const Pointer& pointer) {
        // Other fingers may lift without disturbing the one that holds the stick.
        if (_finger == pointer.Finger) ResetStick();
    });
}

void VirtualStick::Update() {
    constexpr float KnobSharpness = 30.0f;

    if (!_finger) {
        _reach = KeyedValue();
        SetValue(_reach);
    }
    // Layout offsets have y down, while `_reach` has y up.
    const Vec2 wanted = Vec2{_reach.X, -_reach.Y} * Travel;
    Vec2& offset = _knob->Layout.Offset;
    // The knob sticks to a finger without delay, but glides for keys and on its way back.
    offset = _finger ? wanted : Lerp(offset, wanted, Damping(KnobSharpness, Time::RealDelta()));
}

void VirtualStick::OnDisable() {
    Widget::OnDisable();
    // Centred at once, or the knob would glide back when the stick is next shown.
    _knob->Layout.Offset = {};
    ResetStick();
}

void VirtualStick::Press(const Pointer& pointer) {
    if (!_finger) _finger = pointer.Finger;
    // The press counts as a first drag, so the stick answers before the finger moves.
    Drag(pointer);
}

void VirtualStick::Drag(const Pointer& pointer) {
    if (_finger != pointer.Finger) return;
    const Vec2 fromCentre = (Normalize(pointer.Position) - Vec2{0.5f, 0.5f}) * Size();
    _reach = (Vec2{fromCentre.X, -fromCentre.Y} / Travel).ClampedTo(1.0f);
    // A finger 30 units to the right gives a reach of 0.5 and a value of (0.5 - 0.12) / (0.7 -
    // 0.12), about 0.66.
    SetValue(_reach.Normalized() * InverseLerp(DeadZone, FullTilt, _reach.Length()));
}

Vec2 VirtualStick::KeyedValue() const {
    const Vec2 keys{KeyAxis(Key::A, Key::Left, Key::D, Key::Right), KeyAxis(Key::S, Key::Down, Key::W, Key::Up)};
    // Opposite keys cancel out, and normalizing keeps diagonals at length 1.
    return keys != Vec2{} && TakesKeys(*this) ? keys.Normalized() : Vec2{};
}

void VirtualStick::SetValue(Vec2 value) {
    // The new value is stored before the signal, and an unchanged one emits nothing.
    if (std::exchange(_value, value) != value) OnValueChanged.Emit(value);
}

} // namespace Engine
