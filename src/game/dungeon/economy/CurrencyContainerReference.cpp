/*
 * Builds an icon beside an amount and animates the icon when asked. Build must run first, since
 * the other methods use the two references it sets.
 */
#include "game/dungeon/economy/CurrencyContainerReference.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Ui.h"

namespace MyScript {

namespace Ui = Engine::Ui;

void CurrencyContainerReference::Build(Node& node) {
    Ui::Row(node, Ui::Self, {.Gap = 5, .Justify = Engine::Justify::Centre, .Align = Engine::Align::Centre});
    auto& row = node.Add<CurrencyContainerReference>();
    row.IconImage = Ui::Icon(node, "IconImage", {}, 30);
    row.AmountText = Ui::Value(node, "AmountText", "0", Engine::Theme::Hud);
}

void CurrencyContainerReference::Initialization(Sprite icon, std::string_view amount) {
    IconImage->Sprite = icon;
    AmountText->SetText(amount);
}

void CurrencyContainerReference::Pulse() {
    Node& icon = IconImage->GetNode();
    // Ends a pulse still in progress, so that two tweens do not fight over the scale.
    Engine::Tween::KillAll(icon);
    // An absolute scale, so quick repeats do not make the icon grow further.
    icon.SetLocalScale(1.35f);
    Engine::Tween::Scale(icon, {1.0f, 1.0f}, 0.25f).SetEase(Engine::Ease::OutQuad).UseRealTime();
}

} // namespace MyScript
