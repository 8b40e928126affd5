/*
 * Moves items between the carried and the equipped list and keeps stats, weapon objects and
 * listeners in step. A change is checked through Refuses, then the lists are altered, then the
 * stat shares are written, and the event goes out after that. The lists must change before the
 * shares, because an item asks the inventory whether it is equipped to decide what to write. Game
 * events drive the rest: reset, teleports, experience, the tutorial and combat.
 */
#include "game/items/inventory/Inventory.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/config/items/WeaponStatsSO.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/SettingManager.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/items/weapons/Weapon.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using Item = Inventory::Item;

// Returns true when the change must stop, and shows the error as a side effect. Code that only
// wants to ask should call the Can methods directly.
bool Refuses(ErrorType error) {
    if (error != ErrorType::None) ModalManager::CreateErrorModal(error);
    return error != ErrorType::None;
}

// Call it after the item has moved between the lists. The old maximum is copied first and the new
// one read after the shares are written, so a rise from 100 to 120 is reported as 100 and 120. The
// event goes out even if both are equal.
void UpdateShares(const Item& item) {
    const PlayerHealth& health = *GetManager::Player()->PlayerHealth;
    const float before = health.MaximumHealth;
    item->UpdateGlobalStats();
    Events::PlayerOnItemEquippedMaxHealthChanged::Trigger(before, health.MaximumHealth, item);
}

// The cast relies on the caller having checked IsWeapon.
void CreateWeaponItem(InventoryItem& item) {
    const Player& hero = *GetManager::Player();
    Weapon& weapon = Weapon::Spawn(static_cast<const WeaponStatsSO&>(item.Definition()), *hero.WeaponContainer);
    weapon.Initialization(*item.ItemStats, TargetType::Enemy, hero.GetNode(), *hero.WeaponContainer);
    item.WeaponObject = weapon.GetNode();

    // The tutorial hands the weapons over in a step of their own.
    if (DifficultyManager::IsTutorial() && TutorialManager::CurrentState() == TutorialStateType::None)
        item.WeaponObject->SetActive(false);
}

// Clears the reference as it despawns, so a second call, or a call for an item without a weapon,
// does nothing. Reset depends on this.
void ReleaseWeapon(InventoryItem& item) {
    if (Node* weapon = std::exchange(item.WeaponObject, nullptr)) Engine::Pool::Despawn(*weapon);
}

void ShowWeapons(bool areShown) {
    for (const Item& item : Inventory::EquippedItems()) {
        if (item->WeaponObject) item->WeaponObject->SetActive(areShown);
    }
}

// Each item that can level up gets the full amount: a reward of 10 with three such items adds 10
// to each. The loop runs over a copy, so the equipped list may change meanwhile.
void ShareExperience(int experience) {
    for (const Item& item : Inventory::Items(Inventory::EquippedItems())) {
        if (item->Definition().HasLevelUpProgression()) item->ItemStats->AddExperience(experience);
    }
}

} // namespace

void Inventory::OnEnable() {
    using namespace Events;
    Listen<GameManagerResetGame>([this] { Reset(); });
    Listen<DungeonOnTeleportStarted>([] { ShowWeapons(false); });
    Listen<DungeonOnTeleportEnded>([] { ShowWeapons(true); });
    Listen<EnemyGiveExperienceReward>(
        [](const EnemyGiveExperienceReward& reward) { ShareExperience(reward.Experience); });
    // Brings back the weapons that CreateWeaponItem hid during the tutorial.
    Listen<TutorialOnStateChanged>([](const TutorialOnStateChanged& change) {
        if (change.NewState == TutorialStateType::CharacterWeapon) ShowWeapons(true);
    });
    // The new state isn't read, so the marks go both when a fight begins and when it ends.
    Listen<DungeonOnIsOutOfCombatChanged>([this] {
        for (const Items* items : {&_inventoryItems, &_equippedItems}) {
            for (const Item& item : *items) item->IsNewItem = false;
        }
    });
}

// Compares addresses, so two items with the same definition are told apart. HasEquippedItem
// compares names instead.
bool Inventory::IsItemEquipped(const InventoryItem& item) {
    return std::ranges::any_of(EquippedItems(), [&](const Item& equipped) { return equipped.get() == &item; });
}

bool Inventory::HasEquippedItem(ItemName name) {
    return std::ranges::any_of(EquippedItems(),
                               [&](const Item& item) { return item->Definition().ItemEnumName == name; });
}

ErrorType Inventory::CanAddItem(const ItemBaseStatsSo* itemStatsSo) {
    if (!itemStatsSo) return ErrorType::ItemNotExisted;
    const bool isFull = InventoryStats::CurrentInventorySlot() >= InventoryStats::CurrentMaxInventorySlot();
    return isFull ? ErrorType::MaximumSlotReached : ErrorType::None;
}

// The first check that fails names the error, so the order decides what the player reads. Reaching
// the weight limit exactly is allowed: with a limit of 10, 8 + 2 passes and 8 + 3 is refused.
ErrorType Inventory::CanEquipItem(const Item& item) {
    if (!item) return ErrorType::ItemNotExisted;

    const ItemBaseStatsSo& definition = item->Definition();
    if (InventoryStats::GetCurrentEquippedWeight() + definition.Weight > InventoryStats::CurrentMaxEquippedWeight())
        return ErrorType::MaximumWeightReached;
    if (IsItemEquipped(*item)) return ErrorType::ItemEquipped;
    if (KorvUtils::IsAtLeastOneElementInList(definition.Types, GetManager::Player()->PlayerStatsSo->CantUseItemTypes))
        return ErrorType::ItemTypeRestriction;
    if (definition.Is(ItemType::Unique) && HasEquippedItem(definition.ItemEnumName)) return ErrorType::UniqueItem;
    return ErrorType::None;
}

ErrorType Inventory::CanUnequipItem(const Item& item) {
    if (!item) return ErrorType::ItemNotExisted;
    return IsItemEquipped(*item) ? ErrorType::None : ErrorType::ItemNotEquipped;
}

Item Inventory::AddItem(const ItemBaseStatsSo& itemStatsSo, ItemSourceType itemSourceType, int level) {
    if (Refuses(CanAddItem(&itemStatsSo))) return nullptr;

    Inventory& self = Instance();
    // The slot is requested only after the check has found room.
    auto item =
        std::make_shared<InventoryItem>(itemStatsSo, InventoryUI::Instance().GetAvailableInventoryUIReference(), level);
    self._inventoryItems.push_back(item);
    if (itemStatsSo.IsHeroWeapon()) self._classItem = item;
    item->ItemStats->RegisterGlobalStatsEvent();
    Events::InventoryItemAdded::Trigger(item, self._inventoryItems);

    // Listeners hear of the item before it is equipped. If equipping is refused, the item stays
    // carried and is still returned.
    if (itemSourceType == ItemSourceType::Character || SettingManager::IsOn(SettingGameplayType::AutoEquipItem))
        EquipItem(item);
    return item;
}

void Inventory::EquipItem(Item item) {
    if (Refuses(CanEquipItem(item))) return;

    Inventory& self = Instance();
    self._equippedItems.push_back(item);
    std::erase(self._inventoryItems, item);

    // The caches are added before the shares are written. UnequipItem goes the other way round: it
    // writes the zeros first and then removes the caches.
    AddItemCaches(item->ItemStats->ItemID);
    if (item->Definition().HasLevelUpProgression()) item->ItemStats->SetShowProgressBar(true);
    UpdateShares(item);
    if (item->Definition().IsWeapon()) CreateWeaponItem(*item);
    Events::InventoryItemEquipped::Trigger(item, self._equippedItems);
}

void Inventory::UnequipItem(Item item) {
    if (Refuses(CanUnequipItem(item))) return;

    Inventory& self = Instance();
    self._inventoryItems.push_back(item);
    std::erase(self._equippedItems, item);

    // The item has left the equipped list by now, so this writes 0 for its shares.
    UpdateShares(item);
    RemoveItemCaches(item->ItemStats->ItemID);
    if (item->Definition().HasLevelUpProgression()) item->ItemStats->SetShowProgressBar(false);
    ReleaseWeapon(*item);
    Events::InventoryItemUnequipped::Trigger(item, self._equippedItems);
}

void Inventory::RemoveItem(Item item) {
    // Unequipping puts the item in the carried list, where the next check looks for it. A null
    // item skips this step and is refused there.
    if (item && IsItemEquipped(*item)) UnequipItem(item);

    Items& carried = Instance()._inventoryItems;
    if (Refuses(Engine::Contains(carried, item) ? ErrorType::None : ErrorType::SomethingWentWrong)) return;

    item->Remove();
    std::erase(carried, item);
    Events::InventoryItemRemoved::Trigger(item, carried);
}

void Inventory::Reset() {
    // All weapons go before any share is taken back. UnequipItem then finds nothing left to
    // release.
    for (const Item& item : _equippedItems) ReleaseWeapon(*item);
    while (!_equippedItems.empty()) UnequipItem(_equippedItems.back());
    while (!_inventoryItems.empty()) RemoveItem(_inventoryItems.back());
    // RemoveItem doesn't touch this reference, so it would otherwise keep the hero weapon alive
    // into the next run.
    _classItem.reset();
}

} // namespace MyScript
