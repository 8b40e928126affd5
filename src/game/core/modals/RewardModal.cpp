/*
 * Builds a window with a row for currencies, a grid for items and an OK button, and fills both
 * containers from the rewards it is given. UpdateModal sets the title, then each setter empties
 * its own container and spawns one pooled entry per reward, so the same modal can be updated
 * again.
 */
#include "game/core/modals/RewardModal.h"

#include "game/dungeon/economy/CurrencyManager.h"
#include "game/items/inventory/InventoryUI.h"

namespace MyScript {

using namespace Engine;

void RewardModal::Build(Node& root) {
    auto& modal = root.Add<RewardModal>();
    Widget& body = modal.BuildWindow(640);
    const Layout currencies{.Gap = 24, .Justify = Justify::Centre};
    modal.CurrencyContainerObj = Ui::Well(body, "CurrencyContainerObj", currencies, Flow::Row).GetNode();
    modal.ItemContainerObj = Ui::List(body, "ItemContainerObj", {.Justify = Justify::Centre}, Flow::Grid).GetNode();
    modal.CloseOnClick(Ui::Button(body, "OkButton", "General/OK", Theme::Ember, {.Width = 240}));
}

void RewardModal::UpdateModal(std::string_view titleText, const Currencies& currencyRewardsStats,
                              const ItemRewardsStats& itemRewardsStats, bool isTextLocalize, bool shouldQuickClose) {
    SetText(titleText, isTextLocalize);
    SetCurrencyRewards(currencyRewardsStats);
    SetItemRewards(itemRewardsStats);
    SetDimmedButton(shouldQuickClose);
}

// Old entries go first, or a second call would add to them: two currencies and then one would show
// three.
void RewardModal::SetCurrencyRewards(const Currencies& currencyRewardsStats) {
    Pool::DespawnChildren(*CurrencyContainerObj);
    // An empty map hides the whole well, so no empty panel is left in the window.
    CurrencyContainerObj->SetActive(!currencyRewardsStats.empty());
    for (const auto& [type, amount] : currencyRewardsStats) {
        Pool::Spawn(CurrencyManager::Instance().CurrencyContainerPrefab, *CurrencyContainerObj)
            .Initialization(CurrencyManager::GetCurrencySprite(type), std::to_string(amount));
    }
}

// Works as SetCurrencyRewards does, but each entry takes the whole reward rather than a sprite and
// a number.
void RewardModal::SetItemRewards(const ItemRewardsStats& itemRewardsStats) {
    Pool::DespawnChildren(*ItemContainerObj);
    ItemContainerObj->SetActive(!itemRewardsStats.Rewards.empty());
    for (const auto& reward : itemRewardsStats.Rewards)
        Pool::Spawn(InventoryUI::InventoryItemTemplate(), *ItemContainerObj).UpdateUI(reward);
}

} // namespace MyScript
