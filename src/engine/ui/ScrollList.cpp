/*
 * Keeps a scroll position that drags, coasting, the wheel and Reveal all change, and hands it to
 * the layout as ContentShift. Drag moves it as events arrive and adds up the travel, from which
 * Update works out a speed once a frame. After release Update coasts and springs back, while
 * OnSized applies the result once sizes are known.
 */
#include "engine/ui/ScrollList.h"

#include "engine/scene/Time.h"
#include "engine/ui/Brush.h"

namespace Engine {
namespace {

constexpr float Friction = 3.5f;
constexpr float SpringSharpness = 16.0f;
constexpr float WheelStep = 90.0f;

/// Slower than this a list looks at rest, so a tap on it is meant for a row.
constexpr float CoastingSpeed = 150.0f;

/// Pulled this far past an end, a list follows the finger at half speed.
constexpr float Elasticity = 25.0f;

} // namespace

void ScrollList::SetPosition(float position) {
    _position = std::clamp(position, 0.0f, Range());
    _velocity = 0.0f;
}

void ScrollList::TurnWheel(float notches) {
    SetPosition(_position - notches * WheelStep);
}

float ScrollList::Range() const {
    const float range = Along(ContentSize() - Size());
    // An excess of up to one unit, as rounding may leave, does not make a list scroll.
    return range > 1.0f ? range : 0.0f;
}

bool ScrollList::IsCoasting() const {
    return std::abs(_velocity) > CoastingSpeed;
}

void ScrollList::OnEnable() {
    Widget::OnEnable();
    _isDragged = false;
    SetPosition(0.0f);
}

void ScrollList::Drag(const Pointer& pointer) {
    // The position runs against the finger. At 50 past an end the divisor is 3, so 30 units of
    // finger move the list by 10.
    const float step = -Along(pointer.Delta) / (1.0f + std::abs(Overshoot()) / Elasticity);
    if (!std::exchange(_isDragged, true)) _velocity = 0.0f;
    _position += step;
    _draggedThisFrame += step;
}

void ScrollList::Update() {
    const float seconds = Time::RealDelta();
    // Taken before the early return, so travel from a frame without time is not counted in the
    // next.
    const float dragged = std::exchange(_draggedThisFrame, 0.0f);
    if (seconds <= 0.0f) return;

    if (_isDragged) {
        // A finger at rest feeds in zero, so the speed fades and a release after a pause does not
        // fling the list.
        _velocity = Lerp(_velocity, dragged / seconds, Damping(30.0f, seconds));
        return;
    }
    _velocity *= 1.0f - Damping(Overshoot() == 0.0f ? Friction : 2.0f * SpringSharpness, seconds);
    if (std::abs(_velocity) < 5.0f) _velocity = 0.0f;
    _position += _velocity * seconds;
    // The last half unit closes at once, since damping alone would only creep towards the end.
    _position -= Overshoot() * (std::abs(Overshoot()) < 0.5f ? 1.0f : Damping(SpringSharpness, seconds));
}

void ScrollList::OnSized() {
    if (!CanScroll()) SetPosition(0.0f);
    if (const Widget* target = std::exchange(_toReveal, nullptr); target && target->IsActive()) {
        const Rect rect = target->RectIn(*this);
        // With a list 300 long at 0, a row from 400 to 450 scrolls it to 150. The start is applied
        // last, so it wins for a widget longer than the list.
        SetPosition(std::min(std::max(_position, Along(rect.Max - Size())), Along(rect.Min)));
    }
    ContentShift = Flow == Flow::Row ? Vec2{-_position, 0.0f} : Vec2{0.0f, -_position};
}

void ScrollList::Draw(Brush& brush) const {
    constexpr float Distance = 3.0f;
    constexpr float Thickness = 6.0f;
    constexpr float ShortestThumb = 28.0f;

    Widget::Draw(brush);
    if (!CanScroll()) return;

    const auto bar = [&](float from, float to) {
        if (Flow == Flow::Row) return Rect{{from, Size().Y + Distance}, {to, Size().Y + Distance + Thickness}};
        return Rect{{Size().X + Distance, from}, {Size().X + Distance + Thickness, to}};
    };
    const float length = Along(Size());
    const float thumb = std::max(length * length / Along(ContentSize()), ShortestThumb);
    // A list of 300 with content of 900 has a thumb of 100, which starts at 100 when scrolled
    // halfway. Clamping keeps it on the bar during an overshoot.
    const float start = (length - thumb) * Clamp01(_position / Range());
    brush.Fill(bar(0.0f, length), Skin::Round, Palette::Ink.WithAlpha(0.5f));
    brush.Fill(bar(start, start + thumb), Skin::Round, Palette::Muted);
}

} // namespace Engine
