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

Vec2 Widget::OffsetInside(Vec2 offset) const {
    const Widget* parent = Parent();
    if (!parent) return offset;
    return PlacementIn(*parent, offset).Pivot - PivotWithoutOffset(*parent);
}

Vec2 Widget::PivotPoint() const {
    return Layout.Pivot.value_or(PointOf(Layout.Anchor)) * Size();
}

Vec2 Widget::PivotWithoutOffset(const Widget& parent) const {
    const Vec2 shift = Layout.Anchor == Anchor::None ? parent.ContentShift : Vec2{};
    return _rect.Min + shift + PivotPoint();
}

Widget::Placement Widget::PlacementIn(const Widget& parent, Vec2 offset) const {
    Placement placed{PivotWithoutOffset(parent) + offset, GetNode().LocalScale()};
    if (!StaysInside) return placed;

    // Both axes shrink alike, so that the widget keeps its shape.
    const Vec2 room = parent.Size();
    const Vec2 size = Size();
    const Vec2 wanted = placed.Scale * size;
    float shrink = 1.0f;
    if (wanted.X > room.X) shrink = std::min(shrink, room.X / wanted.X);
    if (wanted.Y > room.Y) shrink = std::min(shrink, room.Y / wanted.Y);
    placed.Scale *= shrink;

    // An offset that is not a number ends up at the top left.
    const Vec2 pivot = PivotPoint();
    const Vec2 least = placed.Scale * pivot;
    const Vec2 most = room - placed.Scale * (size - pivot);
    placed.Pivot = {std::max(least.X, std::min(placed.Pivot.X, most.X)),
                    std::max(least.Y, std::min(placed.Pivot.Y, most.Y))};
    return placed;
}

void Widget::PlaceIn(const Widget& parent) {
    constexpr float EntranceSeconds = 0.2f;
    constexpr float PopFrom = 0.88f;

    // The first frame already shows a little, so that what was just opened is there to be found.
    const float shownFor = static_cast<float>(Time::RealNow() - _shownAt) + Time::FixedDelta;
    const float arrived = Entrance == Entrance::None ? 1.0f : Clamp01(shownFor / EntranceSeconds);
    const float pop = Entrance == Entrance::Pop ? Lerp(PopFrom, 1.0f, Eased(Ease::OutBack, arrived)) : 1.0f;

    const Placement placed = PlacementIn(parent, Layout.Offset);
    const Affine aboutPivot = Affine::From(placed.Pivot, -GetNode().LocalRotation(), placed.Scale * (Zoom * pop));
    _toCanvas = parent._toCanvas * aboutPivot * Affine{.Origin = -PivotPoint()};

    _clip = parent.Clips ? parent._clip.Intersection(parent.Bounds()) : parent._clip;
    _opacity = parent._opacity * Clamp01(Alpha) * Dimming * Eased(Ease::OutCubic, arrived);
    _isReachable = parent._isReachable && !IgnoresPointer;
}

} // namespace Engine
