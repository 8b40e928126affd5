#include "game/core/ui/DragUIWindow.h"

namespace MyScript {

void DragUIWindow::OnEnable() {
    Window().OnPointerDown.Connect(*this, [this] { BringToFront(); });
    Window().OnDrag.Connect(*this, &DragUIWindow::OnDrag);
}

void DragUIWindow::OnDisable() {
    Window().OnPointerDown.Disconnect(*this);
    Window().OnDrag.Disconnect(*this);
}

void DragUIWindow::BringToFront() {
    if (ShouldSetAsLastSiblingOnDrag) GetNode().SetAsLastSibling();
}

void DragUIWindow::OnDrag(const Engine::Pointer& pointer) {
    // A drag that began on one of the window's buttons was never a press on the window.
    BringToFront();
    Window().Layout.Offset += pointer.Delta;
}

} // namespace MyScript
