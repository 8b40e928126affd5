/*
 * Buys, sells, locks and rerolls at the merchant and opens chests, mostly by tapping the same
 * things a player would. A visit is an item run whose constructor builds the merchant beside the
 * hero and taps him, so its tests start with the shop already open. Prices are set through the
 * live stats objects to keep the sums easy to follow. Rows are replaced by purchases and rerolls,
 * so a row should be fetched again after either.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/services/CameraManager.h"
#include "game/dungeon/economy/InteractableChest.h"
#include "game/dungeon/economy/shop/NPCMerchant.h"
#include "game/dungeon/economy/shop/ShopItemUIReference.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/items/ItemRun.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

Vec2 BesideHero() {
    return GetManager::Player()->GetNode().Position() + Vec2{2.5f, 0.0f};
}

// The first wait comes before the position is projected, so the tap uses the camera as it is by
// then. The point lies a little above the node's origin, and the second wait lets the reaction
// play out.
void TapInWorld(TestGame& game, const Engine::Component& thing) {
    game.Run(0.3f);
    game.TapAt(CameraManager::MainCamera().WorldToScreen(thing.GetNode().Position() + Vec2{0.0f, 0.6f}));
    game.Run(0.5f);
}

/// The hero has just tapped a merchant.
struct ShopVisit : ItemRun {
    // The run has started and the merchant exists by now, because the base class and the members
    // are constructed before this body.
    ShopVisit() { TapInWorld(*this, Merchant); }

    ShopItem& Row(std::size_t index) const { return *Shop.ShopItems().at(index); }

    // The lock button sits in the item's detail window, which must be opened first and closed
    // again so that the shop can be tapped afterwards.
    void Lock(std::size_t index) {
        Tap(*Row(index).UIReference->ItemButton);
        Run(0.3f);
        Tap("LockButton");
        Tap("ItemDetailModal/CloseButton");
    }

    // Reads the text on the button, so it can be a word such as Free as well as a number.
    std::string RerollPrice() const { return Shop.Panel.RefreshShopButtonReference->ValueText->Content(); }

    ShopManager& Shop = ShopManager::Instance();
    NPCMerchant& Merchant = NPCMerchant::Build(GetManager::GetEffectContainer(), BesideHero());
};

TEST(Shop, PricesGrowWithLevelRoundHalvesToEvenAndStopAtZero) {
    TestGame game;
    ShopStatsSO& stats = ShopManager::Instance().StatsSo;
    stats.LevelCostMultiplier = stats.SellItemMultiplier = 0.5f;

    // The price is the cost plus half of it per level above 1, changed by the item price
    // percentage: 100 at level 3 is 200, and 10 percent more is 220. Halves go to the even number,
    // so 37.5 becomes 38 but 22.5 becomes 22. The refund is half the price, rounded alike, and a
    // discount of 150 percent stops at 0.
    const struct {
        int cost, level;
        float itemPrice;
        int price, refund;
    } cases[] = {{100, 3, 10, 220, 110}, {100, 3, -15, 170, 85}, {25, 2, 0, 38, 19},
                 {15, 2, 0, 22, 11},     {45, 1, 0, 45, 22},     {100, 1, -150, 0, 0}};
    for (const auto& [cost, level, itemPrice, price, refund] : cases) {
        OtherBuffStats::Set(OtherBuffStatType::ItemPrice, itemPrice);
        EXPECT_EQ(ShopManager::GetItemCost(cost, level), price) << cost;
        EXPECT_EQ(ShopManager::GetItemRefundCost(cost, level), refund) << cost;
    }
}

TEST(Shop, TheMerchantOpensBothPanelsAgainAndAgain) {
    ShopVisit visit;
    const Node& inventory = *InventoryUI::Instance().Panel.InventoryObj;
    EXPECT_TRUE(ShopManager::IsOpen() && inventory.IsActiveSelf());
    EXPECT_TRUE(visit.Merchant.SpriteRenderer->FlipX) << "he faces the hero";

    visit.Tap("ShopObj/CloseButton");
    EXPECT_FALSE(ShopManager::IsOpen() || inventory.IsActiveSelf());
    TapInWorld(visit, visit.Merchant);
    EXPECT_TRUE(ShopManager::IsOpen());

    // As in the endless mode, where he leaves before the shop closes.
    visit.Merchant.GetNode().SetActive(false);
    Events::GameModeEndlessOnStateChanged::Trigger(EndlessState::Shop, EndlessState::None);
    EXPECT_FALSE(ShopManager::IsOpen());
    visit.Merchant.GetNode().SetActive(true);
    TapInWorld(visit, visit.Merchant);
    EXPECT_TRUE(ShopManager::IsOpen());

    // The outline is visible only while the hero is near enough to interact, so its alpha tells
    // whether he is.
    EXPECT_GT(visit.Merchant.SpriteRenderer->Outline.A, 0);
    visit.Merchant.GetNode().SetPosition(BesideHero() + Vec2{20.0f, 0.0f});
    visit.Run(0.5f);
    EXPECT_EQ(visit.Merchant.SpriteRenderer->Outline.A, 0) << "out of reach";
}

TEST(Shop, APurchaseTakesThePriceAndAFreeSlot) {
    ShopVisit visit;
    const std::string plainReroll = visit.RerollPrice();
    visit.Lock(0);
    EXPECT_NE(visit.RerollPrice(), plainReroll);

    ShopItem& row = visit.Row(0);
    // Item and price are noted before the purchase, because the row leaves the shop with it.
    const ItemBaseStatsSo& offered = row.ItemBaseStatsSo;
    const auto price = static_cast<float>(row.Price());
    // One bronze short keeps the button disabled, the exact price enables it.
    visit.SetBronze(price - 1);
    EXPECT_FALSE(row.UIReference->BuyButton->IsInteractable);
    visit.SetBronze(price);
    visit.Tap(*row.UIReference->BuyButton);
    EXPECT_EQ(visit.Bronze(), 0);
    EXPECT_EQ(&Inventory::InventoryItems().at(0)->Definition(), &offered);
    EXPECT_EQ(visit.RerollPrice(), plainReroll) << "the locked row is gone";

    // The item just bought fills the only slot, so the next purchase must be refused without
    // taking any bronze.
    InventoryStats::Instance().InventoryStatsSo.MaxInventorySlot = 1;
    visit.SetBronze(5000);
    visit.Tap(*visit.Row(0).UIReference->BuyButton);
    EXPECT_TRUE(visit.SeesError(ErrorType::MaximumSlotReached));
    EXPECT_EQ(visit.Bronze(), 5000);
    EXPECT_EQ(std::ssize(visit.Shop.ShopItems()), visit.Shop.StatsSo.MaxItemCount - 1);
}

TEST(Shop, RerollsSpareLockedRowsUseFreeOnesFirstAndGetDearer) {
    ShopVisit visit;
    visit.Shop.StatsSo.RefreshShopBaseCost = 100;
    visit.Shop.StatsSo.RefreshShopIncrementCost = 10;
    visit.Shop.StatsSo.RefreshShopItemLockIncrementCost = 1;
    // Exactly 101 + 111, the two rerolls that can be paid for. A reroll costs 100, plus 10 for
    // each one paid before, plus 1 for the locked row. The free one does not raise the price, and
    // the last tap, at 121, fails with nothing left.
    visit.SetBronze(212);
    visit.Lock(2);
    // These references turn false once their row is gone, so they show which rows survived.
    const Ref<ShopItem> locked = visit.Row(2);
    const Ref<ShopItem> unlocked = visit.Row(0);

    visit.Shop.SetFreeRefreshShopCount(1);
    for (const char* price : {"Free", "101", "111", "121"}) {
        EXPECT_EQ(visit.RerollPrice(), price);
        visit.Tap("RefreshShopButton");
    }
    EXPECT_TRUE(visit.SeesError(ErrorType::NotEnoughResources));
    EXPECT_EQ(visit.Bronze(), 0);
    // The locked row is the same object as before, moved from index 2 to the front.
    EXPECT_EQ(&visit.Row(0), locked.Get());
    EXPECT_FALSE(unlocked);
    EXPECT_EQ(std::ssize(visit.Shop.ShopItems()), visit.Shop.StatsSo.MaxItemCount);

    Events::DungeonOnFirstLevelGenerated::Trigger();
    EXPECT_FALSE(locked) << "a new run replaces every row";
}

TEST(Shop, ASalePaysWhatTheButtonShowedAndSpecialItemsAreNotForSale) {
    ShopVisit visit;
    visit.Shop.StatsSo.SellItemMultiplier = 0.5f;
    auto& ring = visit.Define(ItemName::GemstoneRing);
    ring.Cost = 200;
    // Cancels any price change already in force, so that wearing the ring brings the total to
    // exactly -50 percent.
    ring.OtherBuffStats[OtherBuffStatType::ItemPrice] = {.Value =
                                                             -50 - OtherBuffStats::Get(OtherBuffStatType::ItemPrice)};
    visit.Wear(ring);
    visit.Wear(visit.Define(ItemName::OldScroll, {ItemType::Special}));
    visit.SetBronze(0);
    // Lets the worn ring take effect before a price is shown.
    visit.Step();

    visit.Hold("InventoryObj/GemstoneRingSlot", 1.0f);
    EXPECT_TRUE(visit.Sees("Sell"));
    visit.Tap("SellButton");
    // 200 less 50 percent is 100, and half of that is 50. The ring's own discount still counts,
    // although selling it takes the ring off.
    EXPECT_EQ(visit.Bronze(), 50);
    EXPECT_EQ(InventoryStats::CurrentInventorySlot(), 1);

    visit.Hold("InventoryObj/OldScrollSlot", 1.0f);
    EXPECT_TRUE(visit.Sees("Special"));
    EXPECT_FALSE(visit.Sees("Sell"));
}

TEST(Chest, PaysOnceStaysOpenAndComesBackFromThePoolClosed) {
    ItemRun run;
    const auto rare = InteractableChest::LoadTemplates().At(RarityType::Rare);
    InteractableChest& chest = Engine::Pool::Spawn(rare, BesideHero());
    const Sprite closed = chest.SpriteRenderer->Sprite;

    TapInWorld(run, chest);
    const float bronze = run.Bronze();
    EXPECT_GT(bronze, 0);
    EXPECT_EQ(Inventory::InventoryItems().at(0)->Definition().RarityType, RarityType::Rare);

    // Switching the node off and on is not a return to the pool, so the chest must stay open and
    // pay nothing more.
    chest.GetNode().SetActive(false);
    chest.GetNode().SetActive(true);
    TapInWorld(run, chest);
    EXPECT_NE(chest.SpriteRenderer->Sprite, closed);
    EXPECT_EQ(run.Bronze(), bronze);
    EXPECT_FALSE(chest.IsHighlighted);

    Engine::Pool::Despawn(chest);
    // The pool has to hand back the same object, or the checks below would look at a chest no
    // longer in use.
    ASSERT_EQ(&Engine::Pool::Spawn(rare, BesideHero()), &chest);
    run.Step();
    EXPECT_EQ(chest.SpriteRenderer->Sprite, closed);

    // The item from the first opening is still held, so one slot means a full bag.
    InventoryStats::Instance().InventoryStatsSo.MaxInventorySlot = 1;
    TapInWorld(run, chest);
    EXPECT_TRUE(run.SeesError(ErrorType::MaximumSlotReached));
    EXPECT_GT(run.Bronze(), bronze) << "a full bag loses only the item";
}

} // namespace
} // namespace MyScript
