#pragma once

#include "engine/ui/Widget.h"

namespace MyScript {

/// Lets the player drag the widget on its node. The widget's anchored position is its `Layout.Offset`.
class DragUIWindow final : public Engine::Component {
public:
    void ResetWindowPosition() { Window().Layout.Offset = {}; }

    bool ShouldSetAsLastSiblingOnDrag = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Widget& Window() const { return GetNode().Get<Engine::Widget>(); }
    void BringToFront();
    void OnDrag(const Engine::Pointer& pointer);
};

} // namespace MyScript
