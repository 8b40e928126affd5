#include "engine/ui/Widget.h"

#include "engine/base/Ease.h"
#include "engine/scene/Time.h"
#include "engine/ui/Brush.h"

namespace Engine {
namespace {

/// The room that two widgets keeping clear of each other leave between them.
constexpr float ClearGap = 8.0f;

constexpr Vec2 Across{1.0f, 0.0f};
constexpr Vec2 Down{0.0f, 1.0f};

/// A widget as its parent holds it: its own size and pivot, where that pivot lies, and the scale about it.
struct Footprint {
    Vec2 Size;
    Vec2 Pivot;
    Vec2 At;
    Vec2 Scale;

    Rect Area() const {
        const Vec2 least = At - Scale * Pivot;
        return {least, least + Scale * Size};
    }
    float Length(Vec2 axis) const { return Dot(Area().Size(), axis); }
};

/// How much of their size both would keep, shrunk alike, to lie side by side along the axis.
float EvenShare(const Footprint& a, const Footprint& b, float room, Vec2 axis) {
    const float together = a.Length(axis) + b.Length(axis);
    return together + ClearGap > room ? std::max(room - ClearGap, 0.0f) / together : 1.0f;
}

/// How far apart the two would have to move along the axis.
float Depth(const Footprint& a, const Footprint& b, Vec2 axis) {
    const Rect one = a.Area();
    const Rect two = b.Area();
    return std::min(Dot(one.Max - two.Min, axis), Dot(two.Max - one.Min, axis)) + ClearGap;
}

/// Both shrink alike to share the length. One that would go below its own size stays at it, or at what it was given
/// if that is less, as long as the other can give the rest: that is the size its texts and targets were drawn for.
void ShrinkToShare(Footprint& a, Footprint& b, float length, Vec2 axis) {
    const float lengthA = a.Length(axis);
    const float lengthB = b.Length(axis);
    if (lengthA + lengthB <= length) return;

    const float even = length / (lengthA + lengthB);
    const float leastA = std::min(1.0f / Dot(a.Scale, axis), 1.0f);
    const float leastB = std::min(1.0f / Dot(b.Scale, axis), 1.0f);
    float shareA = std::max(even, leastA);
    float shareB = std::max(even, leastB);
    if (shareA > even) {
        shareB = (length - lengthA * shareA) / lengthB;
    } else if (shareB > even) {
        shareA = (length - lengthB * shareB) / lengthA;
    }
    if (shareA < leastA || shareB < leastB) shareA = shareB = even;
    a.Scale *= shareA;
    b.Scale *= shareB;
}

/// Each moves half the way, as far as the room lets it.
void MoveApart(Footprint& first, Footprint& second, float room, Vec2 axis) {
    const float firstEnd = Dot(first.Area().Max, axis);
    const float secondStart = Dot(second.Area().Min, axis);
    const float latest = room - ClearGap - second.Length(axis);
    const float end = std::max(first.Length(axis), std::min((firstEnd + secondStart - ClearGap) * 0.5f, latest));
    first.At += axis * (end - firstEnd);
    second.At += axis * (end + ClearGap - secondStart);
}

} // namespace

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

void Widget::KeepClearOf(Widget* other) {
    if (Widget* former = _clearOf) former->_clearOf = nullptr;
    _clearOf = other;
    if (!other) return;
    if (Widget* former = other->_clearOf) former->_clearOf = nullptr;
    other->_clearOf = this;
}

Widget::Placement Widget::PlacementIn(const Widget& parent, Vec2 offset) const {
    const Placement placed = InsideOf(parent, offset);
    const Widget* other = _clearOf;
    if (!other || !other->IsActive() || other->GetNode().Parent() != GetNode().Parent()) return placed;
    return ClearOf(*other, parent, placed);
}

Widget::Placement Widget::InsideOf(const Widget& parent, Vec2 offset) const {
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

/// Each of the two works out the same answer from the same places, and takes its own part of it.
Widget::Placement Widget::ClearOf(const Widget& other, const Widget& parent, const Placement& placed) const {
    Footprint mine{Size(), PivotPoint(), placed.Pivot, placed.Scale};
    const Placement theirs = other.InsideOf(parent, other.Layout.Offset);
    Footprint yours{other.Size(), other.PivotPoint(), theirs.Pivot, theirs.Scale};
    if (!mine.Area().Overlaps(yours.Area())) return placed;

    // Size before place: the player made them that large to read and reach them.
    const Vec2 room = parent.Size();
    const auto cost = [&](Vec2 axis) {
        return std::pair{-EvenShare(mine, yours, Dot(room, axis), axis), Depth(mine, yours, axis)};
    };
    const Vec2 axis = cost(Across) <= cost(Down) ? Across : Down;
    ShrinkToShare(mine, yours, Dot(room, axis) - ClearGap, axis);
    if (!mine.Area().Overlaps(yours.Area())) return {mine.At, mine.Scale};

    // The one nearer the start goes first, and of two in one place the one drawn beneath the other.
    const float myMiddle = Dot(mine.Area().Centre(), axis);
    const float yourMiddle = Dot(yours.Area().Centre(), axis);
    const bool isFirst =
        myMiddle != yourMiddle ? myMiddle < yourMiddle : GetNode().SiblingIndex() < other.GetNode().SiblingIndex();
    if (isFirst) {
        MoveApart(mine, yours, Dot(room, axis), axis);
    } else {
        MoveApart(yours, mine, Dot(room, axis), axis);
    }
    return {mine.At, mine.Scale};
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
