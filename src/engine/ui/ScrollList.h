#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// A column, row or grid that scrolls when its children need more room than it has: by a drag, which coasts on and
/// springs back from the ends, or by the wheel. A bar just outside it shows that there is more. It is as long as its
/// content until a `Height`, a `MaxHeight` or the room in its parent stops it, and starts at the top when shown.
class ScrollList final : public Widget {
public:
    /// How far it is scrolled, in canvas units.
    float Position() const { return _position; }
    void SetPosition(float position);

    /// Scrolls no further than it takes to show a widget inside the list, at the next layout.
    void Reveal(const Widget& widget) { _toReveal = widget; }

    bool CanScroll() const { return Range() > 0.0f; }
    void TurnWheel(float notches);

private:
    void OnEnable() override;
    void Update() override;
    bool Scrolls() const override { return true; }
    bool IsCoasting() const override;
    void OnSized() override;
    void Draw(Brush& brush) const override;
    bool WantsDrag() const override { return CanScroll(); }
    void Drag(const Pointer& pointer) override;
    void EndDrag() override { _isDragged = false; }

    float Along(Vec2 vector) const { return Flow == Flow::Row ? vector.X : vector.Y; }
    float Range() const;
    float Overshoot() const { return _position - std::clamp(_position, 0.0f, Range()); }

    float _position = 0.0f;
    float _velocity = 0.0f;
    float _draggedThisFrame = 0.0f;
    bool _isDragged = false;
    Ref<const Widget> _toReveal;
};

} // namespace Engine
