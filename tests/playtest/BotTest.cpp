/*
 * Lets the bot play real runs and checks its score, its outcome and the state of the game around
 * it. A test starts a run, builds a Bot on it and either plays for a set time or steps until a
 * condition holds. The bot's outcome and its clock bound that stepping, so a run that gets stuck
 * fails with the bot's description instead of going on for ever. Some tests step in between to
 * kill the hero, fill the bag or open a panel.
 */
#include "game/TestGame.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDash.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/characters/player/PlayerReference.h"
#include "game/core/GetManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/items/ItemManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryStats.h"
#include "playtest/Script.h"
#include "playtest/bot/Bot.h"

namespace Playtest {
namespace {

using namespace MyScript;

// In seconds, as the bot's score counts them.
constexpr double Hour = 3600.0;

// Steps until the condition holds, the run ends or the bot's score reaches an hour. That hour
// belongs to the bot and not to one call, so later calls with the same bot share what is left. A
// condition that already holds takes no step.
testing::AssertionResult PlaysUntil(Bot& bot, const std::function<bool()>& condition) {
    while (!condition() && bot.Outcome() == Outcome::Playing && bot.Score().Seconds < Hour) bot.Step();
    // Asked once more, because the last step may have met the condition and ended the run
    // together. The condition must therefore have no side effects.
    return condition() ? testing::AssertionSuccess() : testing::AssertionFailure() << bot.Describe();
}

bool IsFighting() {
    return !DungeonGameManager::IsOutOfCombat();
}

TEST(Bot, ClearsAllFourFloorsWhenInvulnerable) {
    TestGame game;
    game.StartRun(CharacterType::Lyra, DifficultyType::Normal);
    // Counted before the bot plays, to show later that it put on more than the hero came with.
    const std::size_t startingItems = Inventory::EquippedItems().size();
    Bot bot(game, {.IsInvulnerable = true});

    ASSERT_EQ(bot.Play(Hour), Outcome::Cleared) << bot.Describe();
    EXPECT_THAT(bot.Score().ToJson(bot.Outcome(), 1.0), testing::StartsWith(R"({"outcome": "cleared", "floor": 4,)"));
    EXPECT_EQ(bot.Score().Bosses, 4);
    EXPECT_GE(bot.Score().Chests, 4);
    // A shop that was never seen has no cheapest price, and the 0 put in its place fails the
    // check.
    EXPECT_GT(bot.Score().FirstShopCheapest.value_or(0), 0) << "the merchant's stock was never seen";
    EXPECT_TRUE(bot.Score().FirstShopBronze);
    EXPECT_GT(Inventory::EquippedItems().size(), startingItems);
}

TEST(Bot, RevivesWhileItCanThenEndsAtTheRecapAndPlaysAgain) {
    TestGame game;
    game.StartRun(CharacterType::Knight, DifficultyType::Normal);
    {
        Bot bot(game);
        // The loop counts the deaths that the test causes, and the bot's own count must keep step
        // with it. It ends when a death is final.
        for (int deaths = 1; bot.Outcome() == Outcome::Playing; ++deaths) {
            ASSERT_TRUE(PlaysUntil(bot, IsFighting));
            PlayerHealth& health = *GetManager::Player()->PlayerHealth;
            health.Kill();
            // Either the hero is revived or the run is over. Without the second half, the last
            // death could never satisfy the wait.
            ASSERT_TRUE(PlaysUntil(bot, [&] { return !health.IsDead() || bot.Outcome() == Outcome::Died; }));
            ASSERT_EQ(bot.Score().Deaths, deaths);
        }
        // More than one death means that the hero was revived at least once.
        EXPECT_GT(bot.Score().Deaths, 1);
    }

    game.Run(1.0f);
    game.Tap("RestartButton");
    game.RunToFloor();
    // The first bot has left its scope by now, and the new one counts its deaths from zero.
    Bot bot(game, {.IsInvulnerable = true});
    EXPECT_TRUE(PlaysUntil(bot, [&] { return bot.Score().Rooms == 1; }));
    EXPECT_EQ(bot.Score().Deaths, 0);
}

TEST(Bot, StandingStillWalksIntoEachFightAndThenLetsTheWeaponsWork) {
    TestGame game;
    game.StartRun(CharacterType::Knight, DifficultyType::Normal);
    Bot bot(game, {.IsInvulnerable = true, .StandsStill = true});
    const Engine::VirtualStick& stick = *PlayerReference::Instance().Panel.StationaryMovementJoystick;
    const PlayerDash& dash = *GetManager::Player()->PlayerDash;

    for (int room = 1; room <= 2; ++room) {
        ASSERT_TRUE(PlaysUntil(bot, IsFighting)) << "fight " << room;
        // Gives the bot half a second to finish walking in before the stick has to be at rest.
        bot.Play(0.5);
        // The outcome is checked as well, since a run that ended in mid-fight might otherwise keep
        // the loop going.
        while (IsFighting() && bot.Outcome() == Outcome::Playing) {
            ASSERT_EQ(stick.Value(), Engine::Vec2{}) << "fight " << room << ", " << bot.Describe();
            // A dash would start the cooldown, so being ready at each step shows that the bot did
            // not dash.
            ASSERT_TRUE(dash.Cooldown.IsReady()) << "fight " << room;
            bot.Step();
        }
        EXPECT_EQ(bot.Score().Rooms, room);
    }
}

TEST(Bot, FinishesTheTutorialAsAScriptStep) {
    TestGame game;
    game.StartRun(CharacterType::Lyra, DifficultyType::Tutorial);
    // The bot plays as one step of a script, and the next steps look for the victory text.
    RunScript(game, "tutorial.txt", "bot 900\nwait 1\nexpect Victory");
}

TEST(Bot, ClosesWhatOthersOpenedAndSellsFromAFullBagInTheArena) {
    TestGame game;
    game.StartRun(CharacterType::Wizard, DifficultyType::Endless);
    // Fills whatever room the hero's starting items have left, so the bot begins with no free
    // slot.
    while (InventoryStats::CurrentInventorySlot() < InventoryStats::CurrentMaxInventorySlot())
        Inventory::AddItem(ItemManager::GetItemStatsSo(ItemName::WoodenShield), ItemSourceType::Character, 1);
    CurrencyManager::SetCurrency(CurrencyType::Bronze, 1000.0f);

    Bot bot(game, {.IsInvulnerable = true});
    ASSERT_TRUE(PlaysUntil(bot, IsFighting));
    // A free slot and less bronze than before show that the bot both sold and spent by the first
    // fight.
    EXPECT_LT(InventoryStats::CurrentInventorySlot(), InventoryStats::CurrentMaxInventorySlot());
    EXPECT_LT(CurrencyManager::GetCurrency(CurrencyType::Bronze), 1000.0f);

    for (const char* button : {"SettingButton", "QuestAchievementButton", "InventoryButton", "MinimapButton"}) {
        // The buttons sit in a container that may be closed, and it is opened only then, since
        // another tap on the menu button might close it.
        if (!UIManager::Instance().MenuButtonsContainer->IsActiveSelf()) game.Tap("MenuButton");
        game.Run(0.3f);
        game.Tap(button);
        // Counted after the panel was opened, so only a kill made since then meets the condition.
        const int kills = bot.Score().Kills;
        ASSERT_TRUE(PlaysUntil(bot, [&] { return bot.Score().Kills > kills && !Panels::IsAskingToChoose(); }))
            << button;
    }
    EXPECT_TRUE(PlaysUntil(bot, [&] { return bot.Score().Floor == 3; }));
}

} // namespace
} // namespace Playtest
