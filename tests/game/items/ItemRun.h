#pragma once

#include <deque>

#include "game/TestGame.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/frontend/SettingManager.h"
#include "game/items/ItemManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryStats.h"

namespace MyScript {

/// Definitions of a test's own, so that rebalancing the real ones breaks nothing. They must outlive the game.
struct TestItems {
    ItemBaseStatsSo& Define(ItemName name, std::vector<ItemType> types = {ItemType::Ring}, int weight = 0) {
        ItemBaseStatsSo& item = _definitions.emplace_back();
        item.ItemEnumName = name;
        item.Types = std::move(types);
        item.Weight = weight;
        return item;
    }

private:
    std::deque<ItemBaseStatsSo> _definitions;
};

/// A run whose hero owns nothing, and equips nothing by itself.
class ItemRun : public TestItems, public TestGame {
public:
    explicit ItemRun(CharacterType hero = CharacterType::Lyra) {
        StartRun(hero);
        SetAutoEquip(false);
        while (!Inventory::EquippedItems().empty()) Inventory::RemoveItem(Inventory::EquippedItems().back());
    }

    static void SetAutoEquip(bool isOn) {
        SettingManager::Instance().Panel.GameplayToggles.At(SettingGameplayType::AutoEquipItem)->SetOn(isOn);
    }

    static Inventory::Item Carry(const ItemBaseStatsSo& item, int level = 1) {
        return Inventory::AddItem(item, ItemSourceType::Chest, level);
    }
    static Inventory::Item Wear(const ItemBaseStatsSo& item, int level = 1) {
        return Inventory::AddItem(item, ItemSourceType::Character, level);
    }

    static float Bronze() { return CurrencyManager::GetCurrency(CurrencyType::Bronze); }
    static void SetBronze(float amount) { CurrencyManager::SetCurrency(CurrencyType::Bronze, amount); }

    /// Unfolds the menu buttons if need be, and taps one.
    void TapMenu(std::string_view button) {
        if (!UIManager::Instance().MenuButtonsContainer->IsActiveSelf()) Tap("MenuButton");
        Run(0.3f);
        Tap(button);
        Run(0.3f);
    }

    bool SeesError(ErrorType error) {
        Run(0.3f);
        return Sees(Engine::Localization::Translate(fmt::format("Modal/Error/{}/Title", error)));
    }
};

} // namespace MyScript
