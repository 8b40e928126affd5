#include "engine/ui/Widget.h"

#include "engine/base/Ease.h"
#include "engine/scene/Time.h"
#include "engine/ui/Brush.h"

namespace Engine {

Rect Widget::Bounds() const {
    const Vec2 across = _toCanvas.AxisX * Size().X;
    const Vec2 down = _toCanvas.AxisY * Size().Y;
    return Rect::Around(_toCanvas.Point(Size() * 0.5f),
                        {std::abs(across.X) + std::abs(down.X), std::abs(across.Y) + std::abs(down.Y)});
}

Rect Widget::RectIn(const Widget& ancestor) const {
    const Widget* parent = Parent();
    return !parent || parent == &ancestor ? _rect : _rect.Moved(parent->RectIn(ancestor).Min);
}

Vec2 Widget::Normalize(Vec2 canvasPoint) const {
    if (_rect.IsEmpty()) return {};
    const Vec2 local = _toCanvas.InversePoint(canvasPoint);
    return {local.X / Size().X, local.Y / Size().Y};
}

void Widget::OnEnable() {
    _shownAt = Time::RealNow();
}

void Widget::OnDisable() {
    ++_hideCount;
}

void Widget::Draw(Brush& brush) const {
    brush.Shape(LocalRect(), Skin);
}

bool Widget::WantsPress() const {
    return WantsClick() || !OnPointerDown.IsEmpty() || !OnPointerUp.IsEmpty() || !OnPointerEnter.IsEmpty();
}

bool Widget::TakesFingerAt(Vec2 canvasPoint) const {
    // Thumbs roll as they lift, and a pressed card has shrunk away from under them.
    constexpr float PressedMargin = 12.0f;

    if (!IsActive() || !_isReachable || _opacity <= 0.0f) return false;
    if (!BlocksPointer && !WantsPress() && !WantsDrag()) return false;
    return Bounds().Grown(IsPressed() ? PressedMargin : 0.0f).Intersection(_clip).Contains(canvasPoint);
}

void Widget::PlaceIn(const Widget& parent) {
    constexpr float EntranceSeconds = 0.2f;
    constexpr float PopFrom = 0.88f;

    // The first frame already shows a little, so that what was just opened is there to be found.
    const float shownFor = static_cast<float>(Time::RealNow() - _shownAt) + Time::FixedDelta;
    const float arrived = Entrance == Entrance::None ? 1.0f : Clamp01(shownFor / EntranceSeconds);
    const float pop = Entrance == Entrance::Pop ? Lerp(PopFrom, 1.0f, Eased(Ease::OutBack, arrived)) : 1.0f;

    const Vec2 pivot = Layout.Pivot.value_or(PointOf(Layout.Anchor)) * Size();
    const Vec2 shift = Layout.Anchor == Anchor::None ? parent.ContentShift : Vec2{};
    const Vec2 position = _rect.Min + Layout.Offset + shift + pivot;
    const Affine aboutPivot = Affine::From(position, -GetNode().LocalRotation(), GetNode().LocalScale() * (Zoom * pop));
    _toCanvas = parent._toCanvas * aboutPivot * Affine{.Origin = -pivot};

    _clip = parent.Clips ? parent._clip.Intersection(parent.Bounds()) : parent._clip;
    _opacity = parent._opacity * Clamp01(Alpha) * Dimming * Eased(Ease::OutCubic, arrived);
    _isReachable = parent._isReachable && !IgnoresPointer;
}

} // namespace Engine
