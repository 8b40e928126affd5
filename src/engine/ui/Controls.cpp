/*
 * Draws the controls and turns pointer and key events into new values and signals. Each layout
 * calls OnSized, where a button derives its dimming, zoom and content colours from its present
 * state; Update then glides knobs and bars in real time, and Draw only reads. The setters that
 * notify store the new value first and emit only if it differs from the old one. The canvas is
 * shared state: it holds the focused field and the signals for any button or toggle.
 */
#include "engine/ui/Controls.h"

#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Theme.h"

namespace Engine {
namespace {

constexpr float DisabledOpacity = 0.5f;
constexpr float Outline = 3.0f;
constexpr float KeyRadius = 16.0f;
constexpr float KeyLip = 7.0f;
constexpr float KeyTravel = 5.0f;
constexpr float KnobSize = 36.0f;

constexpr Skin Knob{.Fill = Palette::Paper, .Radius = Skin::Round, .OutlineWidth = Outline, .Shadow = 2.0f};

void DrawGauge(Brush& brush, const Rect& groove, const Skin& skin, float share, Color color) {
    brush.Shape(groove, skin);
    if (share <= 0.0f) return;

    Rect fill = groove.Grown(-skin.OutlineWidth);
    // A groove 206 wide with an outline of 3 leaves 200, so a share of 0.25 fills 50. The minimum
    // of 2 keeps a tiny share visible.
    fill.Max.X = fill.Min.X + std::max(fill.Width() * share, 2.0f);
    const float radius = skin.Radius - skin.OutlineWidth;
    brush.Fill(fill, radius, color);

    const float height = fill.Height();
    // For a fill 20 high this is a strip 5 high, 3 below the top and 7 in from either end.
    const Rect shine = Insets(height * 0.35f, height * 0.15f, height * 0.35f, height * 0.6f).Inside(fill);
    brush.Fill(shine, radius, Palette::White.WithAlpha(0.28f * color.A));
}

/// The longest start of a UTF-8 text that has at most so many characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    // Characters are popped off the front, and what was consumed is the answer. If the first two
    // characters take one and two bytes, a count of 2 returns 3 bytes, so no character is cut in
    // half.
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) PopCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace

void Control::OnSized() {
    // Derived again on each layout, so code may simply set IsInteractable.
    Dimming = IsInteractable ? 1.0f : DisabledOpacity;
}

void Button::OnSized() {
    constexpr float ShrinkBy = 8.0f;

    const bool isDown = IsPressed() && IsInteractable && !IsQuiet;
    if (!Look) {
        Dimming = IsInteractable || IsQuiet ? 1.0f : DisabledOpacity;
        // Taking 8 units off the longest side makes the shrinking look alike at different sizes: a
        // button 400 wide goes to 0.98. The touch size as a lower bound keeps small ones from
        // shrinking too far.
        Zoom = isDown ? 1.0f - ShrinkBy / std::max({Size().X, Size().Y, Theme::TouchSize}) : 1.0f;
        return;
    }
    // Keeps the content centred on the face, which lies above the lip. At rest the shift is -3.5;
    // pressed it is 5 - 3.5 = 1.5. These must agree with the insets in Draw.
    ContentShift = {0.0f, (isDown ? KeyTravel : 0.0f) - KeyLip * 0.5f};
    const Color content = (IsInteractable ? *Look : Theme::Disabled).Content;
    if (Label) Label->Style.Color = content;
    if (Caption) Caption->Style.Color = content;
    if (!Icon) return;
    const Color ownColors = IsInteractable ? Palette::White : Color::Hex(0x9990ad);
    // A plain icon takes the text's colour. One with colours of its own is left as it is, or
    // greyed when disabled.
    Icon->Tint = Icons::IsPlain(Icon->Sprite) ? content : ownColors;
}

void Button::Draw(Brush& brush) const {
    if (!Look) {
        Widget::Draw(brush);
        return;
    }
    const ButtonLook& look = IsInteractable ? *Look : Theme::Disabled;
    const float sunk = IsPressed() && IsInteractable ? KeyTravel : 0.0f;
    const Rect key = Insets(0.0f, sunk, 0.0f, 0.0f).Inside(LocalRect());
    // Pressing lowers the top by 5 and cuts the visible lip from 7 to 2, so the face moves down
    // without changing its height and the bottom of the key stays put.
    const Rect face = Insets(Outline, Outline, Outline, Outline + KeyLip - sunk).Inside(key);
    brush.Shape(key, {.Fill = look.Lip, .Radius = KeyRadius, .OutlineWidth = Outline});
    brush.Fill(face, KeyRadius - Outline, sunk > 0.0f ? Lerp(look.Face, look.Lip, 0.25f) : look.Face);
}

void Button::Click(const Pointer& pointer) {
    if (!IsInteractable) return;
    if (!IsQuiet) Canvas::Instance().OnAnyButtonClick.Emit(*this);
    Widget::Click(pointer);
}

void Toggle::SetOn(bool isOn) {
    // The exchange stores the new value before the signal, so listeners that ask IsOn get the new
    // answer.
    if (std::exchange(_isOn, isOn) != isOn) OnValueChanged.Emit(isOn);
}

void Toggle::OnEnable() {
    Widget::OnEnable();
    // Jumps to the state, so that a toggle changed while hidden does not glide when it is shown.
    _knob = _isOn ? 1.0f : 0.0f;
}

void Toggle::Update() {
    _knob = Lerp(_knob, _isOn ? 1.0f : 0.0f, Damping(22.0f, Time::RealDelta()));
}

void Toggle::Draw(Brush& brush) const {
    constexpr Vec2 TrackSize{76.0f, 40.0f};
    constexpr float Inset = 12.0f;

    Widget::Draw(brush);
    const Rect track = Rect::Around({Size().X - Inset - TrackSize.X * 0.5f, Size().Y * 0.5f}, TrackSize);
    // The word struct is needed because the widget's member of the same name hides the type.
    struct Skin groove = Theme::Groove;
    groove.Fill = Lerp(Palette::PanelEdge, Palette::Green, _knob);
    brush.Shape(track, groove);

    // The knob is as wide as the track is high, which leaves 36 of travel: from 18 left of the
    // centre to 18 right of it.
    const float x = track.Centre().X + (TrackSize.X - TrackSize.Y) * (_knob - 0.5f);
    struct Skin knob = Knob;
    knob.Fill = Lerp(Palette::Muted, Palette::Paper, _knob);
    knob.Shadow = 0.0f;
    brush.Shape(Rect::Around({x, track.Centre().Y}, {TrackSize.Y, TrackSize.Y}), knob);
}

void Toggle::Click(const Pointer&) {
    if (!IsInteractable) return;
    // Emitted before the change, so a listener here still finds the toggle off.
    if (!_isOn) Canvas::Instance().OnAnyToggleOn.Emit(*this);
    SetOn(!_isOn);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on beyond an end emits nothing more.
    if (_value != before) OnValueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping would let "not a number" through, and as it differs even from itself, each later
    // SetValue with it would notify.
    _value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    // A reversed range collapses onto its lower end: 5 to 2 becomes 5 to 5. The value is then
    // clamped again, which may notify.
    _max = std::max(min, max);
    SetValue(_value);
}

Rect Slider::Track() const {
    // Shorter than the content by one knob, so that the knob stays inside at both ends, with half
    // of it past the track.
    return Rect::Around(LocalRect().Centre(), {std::max(ContentRect().Width() - KnobSize, 1.0f), 18.0f});
}

void Slider::Draw(Brush& brush) const {
    Widget::Draw(brush);
    const Rect track = Track();
    const float share = InverseLerp(_min, _max, _value);
    DrawGauge(brush, track, Theme::Groove, share, Palette::Ember);

    const Rect knob = Rect::Around({Lerp(track.Min.X, track.Max.X, share), track.Centre().Y}, {KnobSize, KnobSize});
    brush.Shape(knob.Grown(IsPressed() && IsInteractable ? 3.0f : 0.0f), Knob);
}

void Slider::Press(const Pointer& pointer) {
    // The value jumps to the finger before the base class handles the press.
    Follow(pointer);
    Widget::Press(pointer);
}

void Slider::Drag(const Pointer& pointer) {
    Follow(pointer);
    Widget::Drag(pointer);
}

void Slider::Follow(const Pointer& pointer) {
    const float x = Normalize(pointer.Position).X * Size().X;
    if (IsInteractable) SetValue(Lerp(_min, _max, InverseLerp(Track().Min.X, Track().Max.X, x)));
}

void Bar::SetValue(float value) {
    _value = std::isnan(value) ? 0.0f : Clamp01(value);
}

void Bar::OnEnable() {
    Widget::OnEnable();
    // Forgets the glide, so the bar opens at its present value.
    _shownValue.reset();
}

void Bar::Update() {
    const float shown = Lerp(_shownValue.value_or(_value), _value, Damping(14.0f, Time::RealDelta()));
    // A damped glide only creeps closer, so the last thousandth is skipped.
    _shownValue = std::abs(shown - _value) < 1e-3f ? _value : shown;
}

void Bar::Draw(Brush& brush) const {
    DrawGauge(brush, LocalRect(), Skin, _shownValue.value_or(_value), FillColor);
}

void InputField::SetValue(std::string value) {
    // Cut before comparing, so typing into a full field changes nothing and emits nothing.
    value.resize(FirstCharacters(value, CharacterLimit).size());
    if (value == _value) return;
    _value = std::move(value);
    if (Label) Label->SetText(_value);
    OnValueChanged.Emit(_value);
}

bool InputField::HasFocus() const {
    return IsInteractable && Canvas::Instance()._focus == this;
}

void InputField::OnEnable() {
    Widget::OnEnable();
    Canvas::Instance()._focus = this;
}

void InputField::Click(const Pointer&) {
    Canvas::Instance()._focus = this;
}

void InputField::Update() {
    // Takes the keyboard back when the field that had it is gone or hidden.
    if (!Canvas::IsTyping()) Canvas::Instance()._focus = this;
    if (!HasFocus()) return;

    const FrameInput& frame = Input::Current().Frame();
    // Text goes in before the keys, so an Enter in the same frame submits it too.
    if (!frame.TypedText.empty()) SetValue(_value + frame.TypedText);
    for (const KeyEvent& event : frame.Keys) {
        // Asked for each key, because a listener may have hidden the field on the one before.
        if (!event.IsDown || !IsActive()) continue;
        if (event.Key == Key::Backspace && !_value.empty())
            SetValue(std::string(FirstCharacters(_value, CountCharacters(_value) - 1)));
        // Listeners get a copy, so one that clears the field does not empty the text for the next.
        if (event.Key == Key::Enter) OnSubmit.Emit(std::string(_value));
    }
}

void InputField::Draw(Brush& brush) const {
    struct Skin skin = Skin;
    if (HasFocus()) skin.Edge = Palette::Ember;
    brush.Shape(LocalRect(), skin);

    // The caret shows for the first 0.6 of each second.
    if (!HasFocus() || !Label || std::fmod(Time::RealNow(), 1.0) > 0.6) return;
    const Vec2 caret{Label->RectIn(*this).Max.X + 3.0f, Size().Y * 0.5f};
    brush.Fill(Rect::Around(caret, {3.0f, Label->Style.Size * 1.15f}), 1.5f, Palette::Paper);
}

} // namespace Engine
