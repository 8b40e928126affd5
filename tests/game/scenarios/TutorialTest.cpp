/*
 * Plays the tutorial from its first hint to the recap, as an obedient player, an impatient one,
 * one who keeps dying and one who leaves early. Lesson starts the tutorial run in its constructor,
 * and Expect ties each step to its hint on the screen. LearnControls, WinFirstFight and
 * KillBossAndLeave follow the order of the steps, so each relies on the state and place in which
 * the one before it left the hero.
 */
#include "engine/ui/Canvas.h"
#include "game/core/services/TutorialManager.h"
#include "game/core/ui/BaseHighlighterReference.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/scenarios/PlayedGame.h"

namespace MyScript {
namespace {

using State = TutorialStateType;
using enum DungeonRoomType;
using Engine::Key;

/// The tutorial, begun from a fresh save.
class Lesson : public PlayedGame {
public:
    explicit Lesson(CharacterType hero = CharacterType::Lyra) { StartRun(hero, DifficultyType::Tutorial); }

    /// Waits for the step, whose hint must be on the screen.
    void Expect(State step) {
        const bool isReached = RunUntil([step] { return TutorialManager::CurrentState() == step; });
        // The state can change before its hint is drawn, so the screen gets a little time to
        // follow.
        Run(0.1f);
        if (!isReached || !Sees(TutorialManager::GetDescriptionTranslationText(step))) {
            // Thrown and not asserted: a failed ASSERT would only leave this helper, and the
            // lesson would go on from the wrong step.
            throw Playtest::Failure(fmt::format("{} is not shown at {}", step, TutorialManager::CurrentState()));
        }
        if (TapsHintsAway) Tap("Notice");
    }

    /// From the first hint to the first fight.
    void LearnControls() {
        Expect(State::Introduction);
        Expect(State::Dungeon);
        Expect(State::CharacterMovement);
        // The key stays down until the dash step comes, because walking is what completes the
        // movement step. It is released before the dash so that the hero does not wander off.
        SetKey(Key::S, true);
        Expect(State::CharacterDash);
        SetKey(Key::S, false);
        Tap("DashButton");
        Expect(State::CharacterWeapon);
        GoInto(Room(NormalEnemy));
        Expect(State::FirstEnemyRoom);
    }

    void WinFirstFight() {
        // Fight would take the card by itself, and the Powerup hint could not be checked while the
        // offer is open. The Fight at the end deals with the waves and offers that are left.
        FightUntilOffer();
        Expect(State::Powerup);
        PickPowerup();
        Expect(State::CheckPowerup);
        Fight();
    }

    void KillBossAndLeave() {
        // Returns without walking if the boss fight is already on, as it is after the deaths in
        // the boss room.
        GoInto(Room(Boss));
        Fight();
        Expect(State::FirstBossCleared);
        GoInto(Room(Exit));
        // Gives the recap time to replace the hint before both are checked.
        Run(1.0f);
        EXPECT_EQ(DungeonRealtimeData::CompleteState(), DungeonCompleteState::Recap);
        EXPECT_TRUE(DungeonGameManager::IsDungeonCompleted());
        EXPECT_FALSE(Sees(TutorialManager::GetDescriptionTranslationText(State::FirstBossCleared)))
            << "behind the recap";
    }

    /// Whether the hint that is up hides a part of the panel, whose title bar is at its top.
    static bool HintCovers(std::string_view panel) {
        return Playtest::FindWidget("Notice").Bounds().Overlaps(Playtest::FindWidget(panel).Bounds());
    }

    static int LitHighlighters() {
        // Searches the whole canvas, so a highlighter left lit in any window counts.
        const auto all = Engine::Canvas::Root().FindAllInChildren<BaseHighlighterReference>();
        return static_cast<int>(std::ranges::count_if(all, [](const auto& one) { return one->IsActive(); }));
    }

    // Read by Expect only, so it can still be set after the constructor has started the run.
    bool TapsHintsAway = false;
};

TEST(Tutorial, ShowsEveryStepToAPlayerWhoDoesAsTold) {
    Lesson game;
    game.LearnControls();
    game.WinFirstFight();
    game.Tap("Notice");
    game.Tap("PowerupButton");
    game.Run(0.5f);
    game.Tap("ActivePowerupObj/CloseButton");

    game.GoInto(game.Room(Reward));
    game.Expect(State::CharacterInteraction);
    game.Visit(game.Room(Reward));
    // An error window from the chest's find would cover the inventory hint and button.
    game.CloseErrors();
    game.Expect(State::Inventory);
    game.Tap("InventoryButton");
    game.Expect(State::InventoryUI);
    EXPECT_FALSE(game.HintCovers("InventoryObj"));
    EXPECT_FALSE(game.Sees(TutorialManager::GetDescriptionTranslationText(State::Inventory))) << "a stale hint";
    game.Tap("InventoryObj/CloseButton");

    // The hint stays up, and out of the way of the shop's title bar.
    game.GoInto(game.Room(Shop));
    game.Expect(State::BronzeAndGold);
    game.Visit(game.Room(Shop));
    EXPECT_TRUE(ShopManager::IsOpen());
    EXPECT_FALSE(game.HintCovers("ShopObj"));
    game.Tap("ShopObj/CloseButton");

    game.GoInto(game.Room(HardEnemy));
    game.Fight();
    game.Expect(State::Minimap);
    // Leaves the map expanded, so TeleportTo finds it open and does not tap the button a second
    // time.
    game.Tap("MinimapButton");
    game.Expect(State::MinimapTeleport);
    EXPECT_FALSE(game.HintCovers("MinimapButton"));
    game.TeleportTo(game.Room(Shop));
    game.KillBossAndLeave();

    game.Tap("CharacterSelectionButton");
    game.Run(1.0f);
    // The tutorial has been finished, so an ordinary run must show no step and no lit highlighter.
    game.StartRun();
    EXPECT_EQ(TutorialManager::CurrentState(), State::None);
    EXPECT_EQ(game.LitHighlighters(), 0);
}

TEST(Tutorial, EndsForAPlayerWhoTapsEveryHintAwayAndPassesChestShopAndMap) {
    // The one hero who has no dash of his own.
    Lesson game(CharacterType::Dwarf);
    game.TapsHintsAway = true;
    game.LearnControls();
    game.WinFirstFight();
    game.GoInto(game.Room(Reward));
    game.Expect(State::CharacterInteraction);
    game.GoInto(game.Room(Shop));
    game.Expect(State::BronzeAndGold);
    game.GoInto(game.Room(HardEnemy));
    game.Fight();
    game.Expect(State::Minimap);
    game.KillBossAndLeave();
    EXPECT_EQ(game.LitHighlighters(), 0);

    // The hero still stands in the exit's door.
    game.Tap("RestartButton");
    game.RunToFloor();
    // Passes only if the restarted tutorial begins again at its first step and the controls still
    // work.
    game.LearnControls();
}

TEST(Tutorial, GoesOnAfterDeathsInEveryFight) {
    Lesson game;
    const auto dieAndReturnTo = [&](DungeonRoomType room) {
        // Dies twice per room, so that coming back is tested from a revived state too. The last
        // GoInto leaves the hero in the fight for the caller to win.
        for (int death = 0; death < 2; ++death) {
            game.GoInto(game.Room(room));
            game.Die();
            game.Tap("ReviveButton");
        }
        game.GoInto(game.Room(room));
    };
    game.TapsHintsAway = true;
    game.LearnControls();
    // LearnControls ends inside this room's fight, so the first GoInto returns without a walk.
    dieAndReturnTo(NormalEnemy);
    game.WinFirstFight();
    dieAndReturnTo(HardEnemy);
    game.Fight();
    game.Expect(State::Minimap);
    dieAndReturnTo(Boss);
    game.KillBossAndLeave();
}

TEST(Tutorial, LeftAtAnyOfItsFirstStepsItLeavesTheNextRunAllItsControls) {
    for (const State last : {State::Introduction, State::CharacterMovement, State::CharacterDash}) {
        SCOPED_TRACE(Engine::NameOf(last));
        Lesson game;
        // Only the dash step needs the hero to have moved; for the earlier steps the key stays up.
        game.SetKey(Key::S, last == State::CharacterDash);
        ASSERT_TRUE(game.RunUntil([last] { return TutorialManager::CurrentState() == last; }, 20.0f));
        game.SetKey(Key::S, false);
        game.LeaveRun();

        game.StartRun();
        game.Run(4.0f);
        EXPECT_EQ(TutorialManager::CurrentState(), State::None);
        EXPECT_EQ(game.LitHighlighters(), 0);
        game.Tap("DashButton");
        // Proves that the stick works again, since GoInto throws if the hero cannot get there.
        game.GoInto(*game.Room(Entrance).NeighborRoomManagers.front());
    }
}

} // namespace
} // namespace MyScript
