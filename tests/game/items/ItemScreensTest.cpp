/*
 * Drives the inventory panel, the item popup and the list of all items by taps and direct calls,
 * then reads back texts, slot marks and the active stop times. The popup is shared by the panel
 * and the list, and `StatRows` turns its rows into lines that can be compared. An item's
 * `UIReference` leads to the slot that shows it, and slots are reused as items come and go, so
 * marks left on one would show up on another item.
 */
#include "game/core/Events.h"
#include "game/core/minimap/MinimapBehavior.h"
#include "game/core/time/TimeManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/items/ItemRun.h"
#include "game/items/detail/ItemDetailModal.h"
#include "game/items/inventory/InventoryUI.h"

namespace MyScript {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The popup's stat rows, each as its texts in a line.
std::vector<std::string> StatRows() {
    std::vector<std::string> rows;
    for (const Node* row : ItemDetailModal::Instance().Panel.StatContentTransform->Children()) {
        // The reference is valid until the next `emplace_back`, which comes only after the line is
        // finished. A row without any text still counts, as an empty line.
        std::string& line = rows.emplace_back();
        for (const auto& text : row->FindAllInChildren<Engine::Text>()) {
            if (!text->Content().empty()) line += (line.empty() ? "" : " ") + text->PlainText();
        }
    }
    return rows;
}

TEST(InventoryPanel, ATapTogglesAnItemAndAHoldOnlyOpensItsPopup) {
    ItemRun run;
    InventoryStats::SetCurrentMaxEquippedWeight(10);
    const auto ring = run.Carry(run.Define(ItemName::GarnetRing, {ItemType::Ring}, 3));
    run.TapMenu("InventoryButton");

    run.Tap("InventoryObj/GarnetRingSlot");
    EXPECT_TRUE(ring->UIReference->EquippedObj->IsActiveSelf());
    EXPECT_TRUE(run.Sees("3 / 10"));

    // The ring is worn at this point, so a release that also counted as a tap would take it off.
    run.Hold("InventoryObj/GarnetRingSlot", 1.5f);
    EXPECT_TRUE(Inventory::IsItemEquipped(*ring));
    EXPECT_EQ(ItemDetailModal::CurrentSelectedInventoryItem(), ring.get());
    EXPECT_FALSE(run.Sees("Sell")) << "the shop is closed";

    run.Tap("ItemDetailModal/CloseButton");
    // Closing the popup must also drop the slot's selection mark, and the next tap has to toggle
    // the item again.
    EXPECT_FALSE(ring->UIReference->SelectedObj->IsActiveSelf());
    run.Tap("InventoryObj/GarnetRingSlot");
    EXPECT_FALSE(Inventory::IsItemEquipped(*ring));
}

// On the shortest screen both stay open together in a run.
TEST(InventoryPanel, ShowsEverySlotWithoutScrollingAndClearsTheCornerMinimap) {
    ItemRun run;
    run.TapMenu("InventoryButton");
    const InventoryPanel& panel = InventoryUI::Instance().Panel;
    const auto& slots = panel.InventoryItemsContentTransform->Get<Engine::ScrollList>();
    // Free slots are drawn too, so the count equals the limit even though this hero carries
    // nothing.
    EXPECT_EQ(std::ssize(slots.GetNode().Children()), InventoryStats::CurrentMaxInventorySlot());
    EXPECT_FALSE(slots.CanScroll());

    const Engine::Widget& minimap = *MinimapBehavior::Instance().Panel.MinimapButton;
    // Without a visible minimap the overlap check would prove nothing, hence the assertion that
    // stops the test.
    ASSERT_TRUE(minimap.GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(panel.InventoryObj->Get<Engine::Widget>().Bounds().Overlaps(minimap.Bounds()));
}

TEST(InventoryPanel, ShowsItemsInOrderOfArrivalAndThenTheFreeSlotsUnmarked) {
    ItemRun run;
    InventoryStats::Instance().InventoryStatsSo.MaxInventorySlot = 4;
    run.Carry(run.Define(ItemName::RedTunic));
    const auto ring = run.Wear(run.Define(ItemName::GarnetRing));
    run.Carry(run.Define(ItemName::OldScroll));
    // The ring is now both worn and selected, so its slot carries both marks when it is removed.
    // The scroll moves up into second place and must not inherit them, and the popup must close
    // with its item.
    ItemDetailModal::Instance().OpenDetailModal(*ring);
    Inventory::RemoveItem(ring);

    std::vector<std::string> names;
    for (const auto& slot :
         InventoryUI::Instance().Panel.InventoryItemsContentTransform->ChildRefs<InventoryItemUIReference>()) {
        names.push_back(slot->GetNode().Name());
        EXPECT_FALSE(slot->SelectedObj->IsActiveSelf() || slot->EquippedObj->IsActiveSelf());
    }
    EXPECT_THAT(names, ElementsAre("RedTunicSlot", "OldScrollSlot", "EmptySlot", "EmptySlot"));
    EXPECT_EQ(ItemDetailModal::CurrentState(), ItemDetailModal::State::None);

    auto& cell = *Inventory::InventoryItems().front()->UIReference;
    cell.UpdateUI(ItemRewardsStats::Stats{.Type = ItemRewardType::Random});
    EXPECT_FALSE(cell.IconRarityReference->Obj->IsActiveSelf()) << "a reward that names no item";
}

TEST(InventoryPanel, PausesOnlyAFightAndResumesHoweverItIsHidden) {
    ItemRun run;
    InventoryUI& inventory = InventoryUI::Instance();
    // Pressing the button again, the panel's own close button, the shop closing and the recap each
    // hide the panel by a different path.
    const std::function<void()> waysToHide[] = {
        [&] { inventory.OnInventoryButtonPressed(); },
        [&] { run.Tap("InventoryObj/CloseButton"); },
        [] { Events::ShopOnShopClosed::Trigger(); },
        [] { Events::DungeonOnRecap::Trigger(); },
    };
    // Outside a fight, opening the panel must not stop time. The second press closes it again, so
    // that the loop starts from a hidden panel.
    DungeonGameManager::SetIsOutOfCombat(true);
    inventory.OnInventoryButtonPressed();
    EXPECT_THAT(TimeManager::ActiveStopTimes(), IsEmpty());
    inventory.OnInventoryButtonPressed();

    for (const auto& hide : waysToHide) {
        DungeonGameManager::SetIsOutOfCombat(false);
        inventory.OnInventoryButtonPressed();
        run.Run(0.3f);
        EXPECT_THAT(TimeManager::ActiveStopTimes(), ElementsAre(StopTimeType::Inventory));
        // The fight ends while the panel is still open. The stop must be released all the same, so
        // releasing it cannot depend on being in combat.
        DungeonGameManager::SetIsOutOfCombat(true);
        hide();
        EXPECT_THAT(TimeManager::ActiveStopTimes(), IsEmpty());
    }
}

TEST(ItemPopup, ListsWhatAnItemHasAtItsLevelBesideItsBaseValues) {
    ItemRun run;
    auto& book = run.Define(ItemName::BeamBook, {ItemType::RangeWeapon, ItemType::BeamBook});
    book.WeaponStats[WeaponStatType::Range] = {.Value = 3};
    // The length is shown as 2 + 3 of range = 5, beside its base of 2. The hammer's stat is set
    // only to show that a beam book leaves it out.
    book.WeaponSpecialStats = {{WeaponSpecialStatType::BeamBookLength, {.Value = 2}},
                               {WeaponSpecialStatType::HammerExplosionRadius, {.Value = 2}}};
    auto& shield = run.Define(ItemName::WoodenShield, {ItemType::Shield});
    // A shield is not a weapon, so these values must not appear among its rows.
    shield.WeaponStats = book.WeaponStats;
    shield.BuffStats[WeaponStatType::Damage] = {.Value = 10, .IncrementValue = 5};
    shield.ModificationCharacterStats[CharacterStatType::Armor] = {.Value = 20, .IncrementValue = 5};
    const auto owned = run.Carry(shield, 3);

    // The book is not owned, so the shield's slot is lent to the call that opens a bare definition
    // at a chosen level.
    ItemDetailModal::Instance().OpenDetailModal(book, *owned->UIReference, 1);
    EXPECT_THAT(StatRows(), ElementsAre("Range 3", "Beam Length 5 | 2"));
    EXPECT_EQ(ItemDetailModal::Instance().Panel.TypeText->Content(), "Ranged weapon, Beam book");

    ItemDetailModal::Instance().OpenDetailModal(*owned);
    // At level 3 the damage is 10 + 2 * 5 = 20 and the armour 20 + 2 * 5 = 30, each beside its
    // value at level 1.
    EXPECT_THAT(StatRows(), ElementsAre("Weapon Damage 20% | 10%", "Armour bonuses: 30% | 20%"));
}

TEST(ItemPopup, EveryItemReadsWellInBothLanguages) {
    for (const Engine::Language language : Engine::Members<Engine::Language>()) {
        TestGame game({.Language = language});
        ItemDetailModal& popup = ItemDetailModal::Instance();
        // Opening a definition needs some slot, and one serves for the whole catalogue.
        auto& cell = *ItemManager::Instance().Panel.AllItemInfoObj->FindInChildren<InventoryItemUIReference>();
        for (const ItemBaseStatsSo* item : ItemManager::Catalogue()) {
            popup.OpenDetailModal(*item, cell, ItemDetailModal::MaxPreviewLevel);
            // A frame runs between opening the popup and asking whether its texts are cut off.
            game.Step();
            EXPECT_THAT(StatRows(), testing::Not(IsEmpty())) << item->Name();
            for (const auto& text : popup.Panel.ModalObj->FindAllInChildren<Engine::Text>())
                EXPECT_FALSE(text->IsActive() && (text->IsCutOff() || text->IsRawTerm())) << text->Content();
        }
    }
}

TEST(AllItems, PausesTheRunAndPreviewsAnItemAtLevelsOneToFive) {
    ItemRun run;
    const Engine::Text& level = *ItemDetailModal::Instance().Panel.LevelText;
    run.TapMenu("AllItemInfoButton");
    EXPECT_THAT(TimeManager::ActiveStopTimes(), ElementsAre(StopTimeType::AllItemInfo));

    run.Tap("MysticPendantSlot");
    run.Run(0.3f);
    run.Tap("LevelInfoMinusButton");
    EXPECT_EQ(level.Content(), "1");
    // Six taps from level 1 would lead to 7, so this also shows that the preview stops at 5.
    for (int tap = 0; tap < 6; ++tap) run.Tap("LevelInfoPlusButton");
    EXPECT_EQ(level.Content(), "5");

    // The popup lies over the list and is closed first. The run may go on only once the list is
    // closed too.
    run.Tap("ItemDetailModal/CloseButton");
    run.Tap("AllItemInfoObj/CloseButton");
    EXPECT_THAT(TimeManager::ActiveStopTimes(), IsEmpty());
}

} // namespace
} // namespace MyScript
