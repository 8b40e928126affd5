/*
 * Loads the item definitions, checks that they are complete, and answers every lookup and random
 * draw from them. The constructor fills the owning list and then the catalogue of plain pointers,
 * which Select filters for the other methods. Random draws pass through Draw, which drops items
 * that may not be drawn and supplies a fallback. OnCreate fills the gallery's sections from the
 * same catalogue and connects its buttons.
 */
#include "game/items/ItemManager.h"

#include "engine/storage/Config.h"
#include "game/config/items/WeaponStatsSO.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/time/TimeStop.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/frontend/SettingManager.h"
#include "game/items/inventory/InventoryUI.h"

namespace MyScript {
namespace {

using Definitions = ItemManager::Definitions;
using Engine::Random;

template <class Definition>
void LoadDefinitions(std::string_view file, std::vector<std::unique_ptr<ItemBaseStatsSo>>& all) {
    Engine::ConfigReader::Open(file, [&](Engine::ConfigReader& in) {
        in.EachEntry([&](std::string_view key, Engine::ConfigReader& entry) {
            auto& item = *all.emplace_back(std::make_unique<Definition>());
            // An unknown key becomes None, which the check on the next line then reports against
            // the entry.
            item.ItemEnumName = Engine::ParseEnum<ItemName>(key).value_or(ItemName::None);
            entry.Check(item.ItemEnumName != ItemName::None, {}, "is not the name of an item");
            item.Read(entry);
            // Keeps each file to its own kind: weapons must be read as WeaponStatsSO, and gear
            // must not claim a weapon type.
            entry.Check(item.IsWeapon() == std::is_same_v<Definition, WeaponStatsSO>, "Types",
                        "belong in another file");
        });
    });
}

// Keeps catalogue order. Ignored items are compared by address, which works because each
// definition exists once.
template <class Predicate>
Definitions Select(Predicate matches, const Definitions& ignored = {}) {
    Definitions selected;
    for (const ItemBaseStatsSo* item : ItemManager::Catalogue()) {
        if (matches(*item) && !Engine::Contains(ignored, item)) selected.push_back(item);
    }
    return selected;
}

// Takes its list by value, since it erases from it. With nothing left to pick it returns the first
// catalogue item, so callers always get a valid reference.
const ItemBaseStatsSo& Draw(Definitions candidates) {
    std::erase_if(candidates,
                  [](const auto* item) { return item->Is(ItemType::Special) || item->Is(ItemType::Unique); });
    return candidates.empty() ? *ItemManager::Catalogue().front() : *Random::Shared().Pick(candidates);
}

/// The last range that holds one roll, or else the first.
int RollIndex(const std::vector<Vec2>& percentRanges) {
    const float roll = Random::Shared().Value();
    // Runs from the top so that a shared boundary goes to the higher range. With {0,50}, {50,90},
    // {90,100}, a roll of 0.95 gives 2 and a roll of exactly 0.5 gives 1. Range 0 is never tested,
    // being the answer when no other matches, and an empty list also gives 0.
    for (int index = static_cast<int>(percentRanges.size()) - 1; index > 0; --index) {
        const Vec2 range = percentRanges[index];
        if (range.X / 100.0f <= roll && roll <= range.Y / 100.0f) return index;
    }
    return 0;
}

} // namespace

ItemManager::ItemManager() {
    LoadDefinitions<WeaponStatsSO>("config/items/weapons.json", _itemStatsSOs);
    LoadDefinitions<ItemBaseStatsSo>("config/items/gear.json", _itemStatsSOs);
    // Each definition has its own allocation, so these pointers outlast any growth of the owning
    // vector. Weapons come before gear, in the order of loading.
    for (const auto& item : _itemStatsSOs) _catalogue.push_back(item.get());

    // The enum's first member is left out, so it needs no definition. A name that is absent or
    // defined twice stops the loading.
    for (const ItemName name : Engine::Members<ItemName>().subspan(1)) {
        if (std::ranges::count(_catalogue, name, &ItemBaseStatsSo::ItemEnumName) != 1)
            throw Engine::AssetError(fmt::format("config/items: {} must be defined exactly once", name));
    }
}

void ItemManager::OnCreate() {
    const GameManager::SetUpScope setUp;
    for (const auto& [type, section] : Panel.Sections) {
        // An item with two listed types gets a cell in both sections.
        for (const ItemBaseStatsSo* item : ItemTypeStatsSo(type))
            Engine::Pool::Spawn(InventoryUI::InventoryItemTemplate(), *section).UpdateUI(*item);
    }
    Panel.AllItemInfoObj->Add<TimeStop>(StopTimeType::AllItemInfo);
    for (const auto& button : {Panel.AllItemInfoButton, Panel.AllItemInfoCloseButton, Panel.AllItemInfoDimmedButton})
        button->OnClick.Connect(*this, [this] { OnAllItemInfoButtonClicked(); });
}

void ItemManager::OnEnable() {
    Listen<Events::GameManagerResetGame>([this] {
        // The handler toggles, so without this test a reset would open a closed gallery.
        if (Panel.AllItemInfoObj->IsActiveSelf()) OnAllItemInfoButtonClicked();
    });
}

const ItemBaseStatsSo& ItemManager::GetItemStatsSo(ItemName name) {
    const auto found = std::ranges::find(Catalogue(), name, &ItemBaseStatsSo::ItemEnumName);
    if (found == Catalogue().end()) throw std::out_of_range(fmt::format("{} is not an item", name));
    return **found;
}

Definitions ItemManager::ItemTypeStatsSo(ItemType type) {
    Definitions items = Select([&](const ItemBaseStatsSo& item) { return item.Is(type); });
    // The stable sort keeps catalogue order among items of equal rarity.
    std::ranges::stable_sort(items, {}, &ItemBaseStatsSo::RarityType);
    return items;
}

const ItemBaseStatsSo& ItemManager::GetRandomItemStatsSo(RarityType rarityType, const Definitions& ignoreTypes) {
    Definitions candidates =
        Select([&](const ItemBaseStatsSo& item) { return item.RarityType == rarityType; }, ignoreTypes);
    // Steps down one rarity at a time while the ignored items leave nothing: Rare may become
    // Uncommon and then Common. Stopping at Common ends the recursion.
    if (candidates.empty() && rarityType != RarityType::Common)
        return GetRandomItemStatsSo(GetManager::GetLowerRarity(rarityType), ignoreTypes);
    return Draw(std::move(candidates));
}

const ItemBaseStatsSo& ItemManager::GetRandomItemStatsSo(ItemRewardType itemRewardType,
                                                         const Definitions& ignoreTypes) {
    using enum ItemRewardType;
    switch (itemRewardType) {
        case RandomCommonRarity: return GetRandomItemStatsSo(RarityType::Common, ignoreTypes);
        case RandomUncommonRarity: return GetRandomItemStatsSo(RarityType::Uncommon, ignoreTypes);
        case RandomRareRarity: return GetRandomItemStatsSo(RarityType::Rare, ignoreTypes);
        case RandomVeryRareRarity: return GetRandomItemStatsSo(RarityType::VeryRare, ignoreTypes);
        case RandomWeapon: return Draw(Select(std::mem_fn(&ItemBaseStatsSo::IsWeapon), ignoreTypes));
        // Any other reward type draws from the whole catalogue.
        default: return Draw(Select([](const ItemBaseStatsSo&) { return true; }, ignoreTypes));
    }
}

int ItemManager::GetRandomItemLevel() {
    // Ranges count from 0 and levels from 1, so a roll in the first range gives level 1.
    return RollIndex(ShopManager::Instance().StatsSo.LevelPossibilities) + 1;
}

RarityType ItemManager::GetRandomItemRarity() {
    // The position of a range stands for the rarity, so the shop's list must follow the enum's
    // order.
    return KorvUtils::GetEnumByIndex<RarityType>(RollIndex(ShopManager::Instance().StatsSo.RarityPossibilities));
}

void ItemManager::OnAllItemInfoButtonClicked() {
    // Holds back closing as well as opening while the HUD is being laid out.
    if (SettingManager::IsAdjustingUI()) return;

    Panel.AllItemInfoObj->SetActive(!Panel.AllItemInfoObj->IsActiveSelf());
}

} // namespace MyScript
