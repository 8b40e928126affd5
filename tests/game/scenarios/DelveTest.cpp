/*
 * Plays longer stretches of a run through taps, walks and fights: shopping, a chest, the fog, the
 * endless arena and the way back to the menu. Some state, such as the bronze or the player's
 * immunity, is set directly to keep the outcome fixed. Rooms belong to the run that is going on,
 * so they are looked up again after each StartRun.
 */
#include "engine/levels/FogGrid.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/economy/shop/ShopItemUIReference.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/dungeon/rooms/DungeonRoomFogOfWar.h"
#include "game/frontend/MainMenuManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryItemUIReference.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/scenarios/PlayedGame.h"

namespace MyScript {
namespace {

using enum DungeonRoomType;

float Bronze() {
    return CurrencyManager::GetCurrency(CurrencyType::Bronze);
}

// Adds the grid's fog to the room's simple fog, so one check serves both kinds: 1 amounts to one
// full cover, 0 means that both are gone.
float FogOver(const DungeonRoomManager& room) {
    return Engine::FogGrid::Instance().DensityAt(room.RoomInstance->Origin()) +
           room.GetNode().FindInChildren<DungeonRoomFogOfWar>()->Opacity();
}

// Toggles the setting through the screens, so a second call turns it back.
void Flip(PlayedGame& game, SettingGameplayType setting) {
    game.TapMenu("SettingButton");
    game.Tap("GameplayButton");
    game.Tap(Engine::NameOf(setting));
    game.Tap("SettingObj/CloseButton");
}

/// Wins whatever fights lie on the way.
void FightThroughTo(PlayedGame& game, const DungeonRoomManager& room) {
    // Set on the current player, so the run has to be started before this is called; nothing here
    // switches it off again.
    GetManager::Player()->PlayerHealth->ImmuneToDamage = true;
    // A fight on the way stops the walk, so the walk is taken up again after each one until it
    // ends with no fight running.
    for (game.GoInto(room); !DungeonGameManager::IsOutOfCombat(); game.GoInto(room)) game.Fight();
}

TEST(Delve, BuysLocksRerollsEquipsAndSellsAtTheFloorsMerchant) {
    PlayedGame game;
    Flip(game, SettingGameplayType::AutoEquipItem);
    game.StartRun();
    FightThroughTo(game, game.Room(Shop));
    CurrencyManager::SetCurrency(CurrencyType::Bronze, 2000.0f);
    game.Visit(game.Room(Shop));

    const ShopManager& shop = ShopManager::Instance();
    while (shop.FreeRefreshShopCount() > 0) game.Tap("RefreshShopButton");
    // The free refreshes are used up by now, so the next one is charged and shows in the bronze.
    const Ref<ShopItem> wanted = *shop.ShopItems().at(1);
    game.Tap(*wanted->UIReference->ItemButton);
    game.Run(0.3f);
    game.Tap("LockButton");
    game.Tap("ItemDetailModal/CloseButton");

    const int price = wanted->Price();
    const int spent = shop.GetShopRefreshCost() + price;
    game.Tap("RefreshShopButton");
    // The lock has to carry the item through the refresh; this Ref would be empty if the item had
    // been replaced.
    ASSERT_TRUE(wanted);
    // The shop's item and the one in the bag are separate objects, and the definition they share
    // shows that the item bought is the item received.
    const ItemBaseStatsSo& definition = wanted->ItemBaseStatsSo;
    game.Tap(*wanted->UIReference->BuyButton);
    EXPECT_EQ(Bronze(), static_cast<float>(2000 - spent));

    const Inventory::Item item = Inventory::InventoryItems().back();
    ASSERT_EQ(&item->Definition(), &definition);
    // Whatever is worn comes off first, so that the new item is the single one equipped after its
    // own tap.
    for (const auto& worn : Inventory::Items(Inventory::EquippedItems())) game.Tap(*worn->UIReference->Button);
    game.Tap(*item->UIReference->Button);
    EXPECT_THAT(Inventory::EquippedItems(), testing::ElementsAre(item));

    const int slots = InventoryStats::CurrentInventorySlot();
    game.HoldAt(game.Reach(*item->UIReference->Button), 1.0f);
    game.Tap("SellButton");
    EXPECT_EQ(InventoryStats::CurrentInventorySlot(), slots - 1);
    // Selling brings in something, but less than the item cost.
    EXPECT_THAT(Bronze() - static_cast<float>(2000 - spent), testing::AllOf(testing::Gt(0), testing::Lt(price)));

    game.Tap("ShopObj/CloseButton");
    game.TeleportTo(game.Room(Entrance));
    game.GoInto(game.Room(Shop));
}

TEST(Delve, AChestPaysAFullBagItsBronzeAndTheRunGoesOn) {
    PlayedGame game;
    Flip(game, SettingGameplayType::AutoEquipItem);
    game.StartRun();
    FightThroughTo(game, game.Room(Reward));
    game.Run(2.0f);
    // One shop item is added over and over until the bag refuses it, so the chest finds no free
    // slot.
    const ItemBaseStatsSo& filler = ShopManager::Instance().ShopItems().front()->ItemBaseStatsSo;
    while (Inventory::CanAddItem(&filler) == ErrorType::None) Inventory::AddItem(filler, ItemSourceType::Shop, 1);
    const float before = Bronze();

    game.Visit(game.Room(Reward));
    EXPECT_TRUE(game.Sees(Engine::Localization::Translate("Modal/Error/MaximumSlotReached/Title")));
    EXPECT_GT(Bronze(), before);
    EXPECT_EQ(InventoryStats::CurrentInventorySlot(), InventoryStats::CurrentMaxInventorySlot());
    game.CloseErrors();
    FightThroughTo(game, game.Room(Entrance));
}

TEST(Delve, EitherFogLiftsOnTheWayAndLeavesTheArenaClear) {
    PlayedGame game;
    // Each round flips the setting for the next, so three rounds cover the change to simple fog
    // and the change back.
    for (const bool isSimple : {false, true, false}) {
        SCOPED_TRACE(isSimple ? "simple" : "grid");
        game.StartRun();
        EXPECT_EQ(game.Dungeon().UseSimpleFogOfWar, isSimple);
        const DungeonRoomManager& next = *game.Room(Entrance).NeighborRoomManagers.front();
        EXPECT_EQ(FogOver(next), 1.0f);
        FightThroughTo(game, next);
        game.Run(2.0f);
        EXPECT_EQ(FogOver(next), 0.0f);
        EXPECT_EQ(FogOver(game.Room(Boss)), 1.0f);
        game.LeaveRun();

        game.StartRun(CharacterType::Lyra, DifficultyType::Endless);
        EXPECT_EQ(FogOver(game.Room(Endless)), 0.0f);

        // A change waits for the next run.
        Flip(game, SettingGameplayType::UseSimpleFogOfWar);
        game.Run(1.0f);
        EXPECT_EQ(FogOver(game.Room(Endless)), 0.0f);
        game.LeaveRun();
    }
}

TEST(Delve, TheArenaSellsBetweenFloorsRevivesAndEndsAtItsRecap) {
    PlayedGame game;
    EndlessGameMode::Instance().StatsSo.TimeSpawnPerFloor = 3.0f;
    game.StartRun(CharacterType::Lyra, DifficultyType::Endless);
    const auto shopAndStart = [&] {
        // The phase's notice passes first.
        game.Run(3.0f);
        game.Visit(game.Room(Endless));
        EXPECT_TRUE(ShopManager::IsOpen());
        game.Tap("ShopObj/CloseButton");
        game.Tap("StartTheFloorButton");
    };

    shopAndStart();
    game.Fight();
    shopAndStart();
    game.Die();
    game.Tap("ReviveButton");
    // A revive keeps the floor: going on from there and dying again still gives 2 as the record.
    EXPECT_EQ(EndlessGameMode::Floor(), 2);

    shopAndStart();
    game.Die();
    game.Tap("ReviveRecapButton");
    // This is the run's own record; after the restart the same 2 has to come from the kept
    // statistics.
    EXPECT_EQ(DungeonRealtimeData::GetValue(StatisticType::HighestEndlessGameModeFloor), 2);
    game.Tap("CharacterSelectionButton");
    game.Restart();
    EXPECT_EQ(Statistics::GetValue(StatisticType::HighestEndlessGameModeFloor), 2);
}

/// A window covers the settings, so the run can only end under it: by a death here, as by a cloud copy that arrives.
/// A side panel leaves the settings in reach.
TEST(Delve, LeavingARunClosesTheWindowsItLeftOpenAndTheMenuTakesFingers) {
    const struct {
        std::string_view button, window;
        bool isLeftByDying;
    } cases[] = {{"QuestAchievementButton", "QuestAchievementObj", true},
                 {"AllItemInfoButton", "AllItemInfoObj", true},
                 {"StatisticsButton", "StatisticsObj", false}};
    PlayedGame game;
    for (const auto& [button, window, isLeftByDying] : cases) {
        SCOPED_TRACE(window);
        game.StartRun();
        game.TapMenu(button);
        const Ref<Engine::Widget> open = Playtest::FindWidget(window);
        if (isLeftByDying) {
            game.Die();
            game.Tap("ReviveRecapButton");
            game.Tap("CharacterSelectionButton");
        } else {
            game.LeaveRun();
        }
        game.Run(1.0f);
        EXPECT_FALSE(open->IsShown());
        // This tap would not get through if something of the window still covered the menu. The
        // tap back afterwards returns to the first step, from which the next case starts its run.
        game.Tap("MenuNextButton");
        EXPECT_EQ(MainMenuManager::CurrentState(), MainMenuState::DifficultySelection);
        game.Tap("MenuBackButton");
    }
}

} // namespace
} // namespace MyScript
