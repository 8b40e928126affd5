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
    // The offset follows the window as it shows, so that a drag back from beyond an edge moves it at once.
    Window().Layout.Offset = Window().OffsetInside(Window().Layout.Offset + pointer.Delta);
}

} // namespace MyScript
