/*
 * Puts a gold frame and a tick over a widget and shows them according to one state. The component
 * sits on a layer of its own, so it is the layer, not the widget below, that holds both marks.
 */
#include "game/core/ui/FocusImageReference.h"

namespace MyScript {

using namespace Engine;

FocusImageReference& FocusImageReference::Build(Node& over, float radius) {
    Widget& layer = Ui::Layer(over, "Focus");
    auto& focus = layer.GetNode().Add<FocusImageReference>();

    const Skin frame{.Radius = radius, .Edge = Palette::Gold, .EdgeWidth = 4};
    focus.SelectedObj = Ui::Box(layer, "SelectedObj", frame, {.Anchor = Anchor::Fill}).GetNode();

    Image& tick = Ui::Icon(layer, "EquippedObj", Icons::Check, 28, {.Anchor = Anchor::TopRight, .Padding = 7});
    tick.Skin = {.Fill = Palette::Green, .Radius = Skin::Round, .OutlineWidth = 3};
    tick.Tint = Palette::Ink;
    focus.EquippedObj = tick.GetNode();

    // This first call is what hides both marks.
    focus.SetCurrentState(State::None);
    return focus;
}

void FocusImageReference::SetCurrentState(State state) {
    _currentState = state;
    if (SelectedObj) SelectedObj->SetActive(state == State::Selected || state == State::Both);
    if (EquippedObj) EquippedObj->SetActive(state == State::Equipped || state == State::Both);
}

} // namespace MyScript
