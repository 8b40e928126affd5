#pragma once

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace Engine {

class Brush;

/// A finger on the canvas, in canvas units.
struct Pointer {
    int Finger = 0;
    Vec2 Position;

    /// The way it has come since the event before.
    Vec2 Delta;

    /// The press ended without a lift: a list took it over, the widget was hidden, or the system took the finger.
    bool IsCancelled = false;
};

/// A rounded rectangle behind a widget's content. From the outside in: outline, edge, fill.
struct Skin {
    /// A radius that makes a disc or a pill of any size.
    static constexpr float Round = 1e4f;

    Color Fill = Palette::Clear;
    float Radius = 0.0f;
    Color Outline = Palette::Ink;
    float OutlineWidth = 0.0f;
    Color Edge = Palette::PanelEdge;
    float EdgeWidth = 0.0f;

    /// How far a shadow shows below.
    float Shadow = 0.0f;

    /// The width of a faint band in the edge's colour, outside all the rest.
    float Halo = 0.0f;
};

/// What a widget would like along one axis, and the least it can do with.
struct Extent {
    float Preferred = 0.0f;
    float Least = 0.0f;
};

/// How a widget arrives each time it is shown, on real time.
enum class Entrance { None, Fade, Pop };

/// A rectangle on the canvas; make them with the builders in `Theme.h`. A node has at most one, and a node that has
/// none passes its children on to the widget above. Later siblings lie on top. `Layout` alone places a widget: the
/// node's position is ignored, while its scale and rotation apply about the pivot and move nothing else.
class Widget : public Component {
public:
    struct Layout Layout;
    enum Flow Flow = Flow::Stack;
    struct Skin Skin;
    enum Entrance Entrance = Entrance::None;

    /// Fades the widget with everything in it.
    float Alpha = 1.0f;

    /// Hides whatever reaches beyond this widget, from the eye and from fingers.
    bool Clips = false;

    /// Takes fingers even without a listener, so that they reach nothing behind it. Other widgets let them through.
    bool BlocksPointer = false;

    /// Lets fingers through this widget and everything in it.
    bool IgnoresPointer = false;

    /// However its offset and the node's scale would place it, the widget shows whole inside its parent: shrunk as
    /// far as it must be, and then moved in. `Layout.Offset` and the scale keep what they were given. It is for a panel
    /// that the player may move and resize, on a screen of any shape, and assumes that it is not rotated.
    bool StaysInside = false;

    /// While both show as children of one node, this widget and the other are placed so that neither lies over the
    /// other, wherever their offsets and scales would put them. They go side by side, across or down, whichever keeps
    /// more of their size and then moves them less. Both shrink alike as far as they must, but neither below its own
    /// size while the other can still give way, and then each moves half the way. Like `StaysInside`, this changes only
    /// where they show. It binds both; null frees both.
    void KeepClearOf(Widget* other);

    // A finger lands on the topmost widget that takes it. From there the press, the click and the drag each go up the
    // tree to the first widget that wants them. Every down is followed by an up. A drag cancels the click, and the
    // press too when another widget has it. A listener may hide, pool or destroy anything.
    Signal<const Pointer&> OnPointerDown;
    Signal<const Pointer&> OnPointerUp;
    Signal<const Pointer&> OnClick;
    Signal<const Pointer&> OnDrag;

    /// The finger that pressed this widget came onto it, or left it or was lifted.
    Signal<const Pointer&> OnPointerEnter;
    Signal<const Pointer&> OnPointerExit;

    /// A widget serves as a parent wherever a node does.
    operator Node&() const { return GetNode(); }

    /// A hidden widget takes no room.
    void SetShown(bool isShown) { GetNode().SetActive(isShown); }
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    // As of the last layout. `Canvas::LayOut` brings them up to date within a frame.
    Vec2 Size() const { return _rect.Size(); }
    Rect Bounds() const;

    /// Where the layout put it within a widget above, before any offset, scale or scrolling.
    Rect RectIn(const Widget& ancestor) const;

    /// The nearest widget above.
    Widget* Parent() const { return GetNode().Parent()->FindInParents<Widget>(); }

    /// The offset at which the widget would show, given this one, as of the last layout.
    Vec2 OffsetInside(Vec2 offset) const;

    /// From the canvas to this widget's own rectangle: (0, 0) is its top left corner and (1, 1) its bottom right.
    Vec2 Normalize(Vec2 canvasPoint) const;

protected:
    /// A finger is pressing this widget and is still on it.
    bool IsPressed() const { return _pressingFingers > 0; }

    /// Before the node's scale, and with the origin in the top left corner.
    Rect LocalRect() const { return {{}, Size()}; }
    Rect ContentRect() const { return Layout.Padding.Inside(LocalRect()); }

    /// How far the children are moved from where the layout put them. Anchored ones stay.
    Vec2 ContentShift;

    /// A control's own factors on the node's scale and on `Alpha`.
    float Zoom = 1.0f;
    float Dimming = 1.0f;

    /// The room that the children take, with the padding.
    Vec2 ContentSize() const { return _contentSize; }

    void OnEnable() override;
    void OnDisable() override;

    virtual Extent MeasureWidth() { return {}; }
    virtual Extent MeasureHeight(float /*width*/) { return {}; }

    /// Along its flow, the children get all the room they want.
    virtual bool Scrolls() const { return false; }

    /// A finger that lands on something in motion catches it, and clicks nothing.
    virtual bool IsCoasting() const { return false; }

    /// The size is final, and the children are about to be placed.
    virtual void OnSized() {}
    virtual void Draw(Brush& brush) const;

    // A control wants these whether or not anyone listens.
    virtual bool WantsPress() const;
    virtual bool WantsClick() const { return !OnClick.IsEmpty(); }
    virtual bool WantsDrag() const { return !OnDrag.IsEmpty(); }
    virtual void Press(const Pointer& pointer) { OnPointerDown.Emit(pointer); }
    virtual void Click(const Pointer& pointer) { OnClick.Emit(pointer); }
    virtual void Drag(const Pointer& pointer) { OnDrag.Emit(pointer); }
    virtual void EndDrag() {}

private:
    friend class Canvas;
    friend class LayoutPass;
    friend class PointerRouter;

    /// Where the pivot lies in the parent, and the scale about it.
    struct Placement {
        Vec2 Pivot;
        Vec2 Scale;
    };

    bool TakesFingerAt(Vec2 canvasPoint) const;
    void PlaceIn(const Widget& parent);
    Vec2 PivotPoint() const;
    Vec2 PivotWithoutOffset(const Widget& parent) const;
    Placement PlacementIn(const Widget& parent, Vec2 offset) const;
    Placement InsideOf(const Widget& parent, Vec2 offset) const;
    Placement ClearOf(const Widget& other, const Widget& parent, const Placement& placed) const;

    // The shown children, and those of them without an anchor. Only good during a layout.
    std::vector<Widget*> _children;
    std::vector<Widget*> _flowing;

    std::array<Extent, 2> _extents;
    Rect _rect;
    Vec2 _contentSize;
    Affine _toCanvas;
    Rect _clip;
    Ref<Widget> _clearOf;
    float _opacity = 1.0f;
    bool _isReachable = true;
    double _shownAt = 0.0;
    std::uint32_t _hideCount = 0;
    int _pressingFingers = 0;
};

} // namespace Engine
