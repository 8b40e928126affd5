/*
 * Turns a key press into a click on the button beside it, if the button could be reached on
 * screen.
 */
#include "engine/actors/KeyShortcut.h"

#include "engine/ui/Canvas.h"

namespace Engine {

bool TakesKeys(const Widget& widget) {
    if (Canvas::IsTyping()) return false;
    // Only the centre is tested. The topmost widget there may also be a child, such as a button's
    // label.
    const Widget* top = Canvas::WidgetAt(widget.Bounds().Centre());
    return top && top->GetNode().IsInside(widget.GetNode());
}

void KeyShortcut::Update() {
    if (!Input::Current().WasPressed(_key)) return;
    const auto& button = GetNode().Get<Button>();
    if (!button.IsInteractable || !TakesKeys(button)) return;
    OnPressed.Emit();
    button.OnClick.Emit({.Position = button.Bounds().Centre()});
}

} // namespace Engine
