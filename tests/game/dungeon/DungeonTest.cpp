/*
 * Plays whole runs through TestDungeon and checks what rooms, floors, the boss bar and the fog do
 * as the hero moves on. A test builds its own game, starts a run, then walks or is put into rooms
 * found by their type, and reads the outcome from the room managers, the panel and the run's
 * statistics. Tests that need known enemies swap a room type's spawn sets after the run starts but
 * before the room is entered. Expectations on things that take time come after a run of frames or
 * seconds.
 */
#include "engine/actors/ScreenFader.h"
#include "engine/levels/FogGrid.h"
#include "engine/ui/Controls.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/TestDungeon.h"
#include "game/dungeon/economy/InteractableChest.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/rooms/DungeonDoor.h"
#include "game/dungeon/rooms/DungeonRoomFogOfWar.h"
#include "game/stats/damage/DamageStats.h"

namespace MyScript {
namespace {

using enum DungeonRoomType;
using DoorState = DungeonDoor::DoorState;

// Read from a statistic, hence the float. It goes up by one with an exit, from 1 on the first
// floor.
float FloorNumber() {
    return DungeonRealtimeData::GetValue(StatisticType::HighestDungeonLevel);
}

bool IsInside(const DungeonRoomManager& room, Vec2 point) {
    // The template's floor is laid out relative to the room, so it is moved by the room's origin
    // before it is compared with a point in the level.
    return room.RoomInstance->Template().Floor().Moved(room.RoomInstance->Origin()).ToRect().Contains(point);
}

TEST(DungeonRoom, ShutsBehindTheHeroSendsItsWavesFromAfarAndPaysOnce) {
    TestDungeon game;
    game.StartRun();
    DungeonRoomSpawnDataSo set{.UseCustomReward = true};
    set.CustomCurrencyRewards.Rewards = {{{.Amount = 7}, CurrencyType::Gold}};
    // The waves differ in size, 2 and then 3, so the number of remaining enemies tells which wave
    // is there.
    set.Waves = {{{{.ClassType = EnemyClassType::Light, .Count = 2}}},
                 {{{.ClassType = EnemyClassType::Light, .Count = 3}}}};
    // The list is replaced, not added to, so that no other set can be drawn for this room.
    game.Dungeon().DungeonTypeSpawnData[NormalEnemy] = {&set};
    DungeonRoomManager& room = game.Room(NormalEnemy);

    game.WalkInto(room, 0.6f);
    ASSERT_EQ(room.RemainingEnemies.size(), 2u);
    EXPECT_FALSE(DungeonGameManager::IsOutOfCombat());
    // The door faces out of the room, so this key walks the hero at the gate. A full second of it
    // still leaves him within 1 of the door.
    game.HoldKey(game.KeyTowards(room.RoomInstance->Doors().front().Line.Facing), 1.0f);
    EXPECT_LT(Distance(game.HeroPosition(), room.Doors.front()->GetNode().Position()), 1.0f) << "held by the gate";

    game.KillWave(room);
    ASSERT_EQ(room.RemainingEnemies.size(), 3u);
    EXPECT_EQ(room.RemainingEnemies.front()->GetPosition(), room.GetSpawnPositionFarPlayer());

    game.KillWave(room);
    EXPECT_TRUE(room.Cleared && DungeonGameManager::IsOutOfCombat());
    // The same key, held for less time than before, now takes the hero out, which shows that the
    // gate has opened.
    game.HoldKey(game.KeyTowards(room.RoomInstance->Doors().front().Line.Facing), 0.8f);
    EXPECT_FALSE(IsInside(room, game.HeroPosition()));

    // A second visit to the cleared room must bring neither enemies nor pay: the gold stays at 7,
    // where a repeated reward would make it 14.
    game.WalkInto(room, 0.6f);
    EXPECT_TRUE(room.RemainingEnemies.empty());
    EXPECT_EQ(DungeonRealtimeData::GetValue(StatisticType::GoldCollected), 7.0f);
}

TEST(DungeonRoom, CannotBeEnteredUnnoticedByHuggingTheWall) {
    TestDungeon game;
    game.StartRun();
    DungeonRoomManager& room = game.Room(NormalEnemy);
    const Engine::DoorLine door = room.RoomInstance->Doors().front().Line.Moved(room.RoomInstance->Origin());

    // Just past the corner of the doorway, and pressed against the wall.
    const Vec2 along = door.Along().ToVec2();
    GetManager::Player()->GetNode().SetPosition(Engine::CentreOf(door.Cell(2)) + along * 0.5f +
                                                door.Facing.ToVec2() * 0.14f);
    // The hero is placed rather than walked in, so the room has to notice him within these three
    // frames from where he stands.
    game.Step(3);
    EXPECT_TRUE(room.Spawned);
}

TEST(DungeonFloor, ARevivalReturnsToTheRoomBeforeAndTheFightStartsOver) {
    TestDungeon game;
    game.StartRun();
    DungeonRoomManager& room = game.Room(NormalEnemy);
    game.Enter(room);
    // The enemy is held on to from the first fight, since the room's own list no longer has to
    // contain it after the revival.
    const Ref<Enemy> enemy = room.RemainingEnemies.front();
    GetManager::Player()->GetMyCharacterHealth().Kill();

    game.Dungeon().ReviveAtLastRoom();
    // The hero entered the fight straight from the start of the run, so the room before it is the
    // entrance.
    EXPECT_EQ(game.HeroPosition(), game.Room(Entrance).GetPlayerSpawnPosition());
    EXPECT_EQ(game.Dungeon().CurrentDungeonRoomManager.Get(), &game.Room(Entrance));
    EXPECT_FALSE(enemy->IsActive());
    EXPECT_EQ(room.Doors.front()->State(), DoorState::Unlocked);

    game.Enter(room);
    EXPECT_EQ(room.CurrentWaveIndex, 1);
    EXPECT_EQ(room.Doors.front()->State(), DoorState::EnemyLocked);
}

TEST(DungeonFloor, EachExitLeadsOneFloorDownToABetterChestAndTheLastToTheRecap) {
    TestDungeon game;
    game.StartRun();
    for (const RarityType chest : {RarityType::Common, RarityType::Uncommon, RarityType::Rare}) {
        EXPECT_EQ(game.Room(Reward).Interactables.at(0)->GetNode().Get<InteractableChest>().ChestRewardsSo.RarityType,
                  chest);
        const float floor = FloorNumber();
        // Kept as a Ref because the room goes away during the walk: the Ref then tests false,
        // while a plain reference would dangle.
        const Ref<DungeonRoomManager> exit = game.Room(Exit);

        // The old floor is still on show while the screen darkens, but its exit no longer works.
        game.WalkInto(*exit, 0.55f);
        EXPECT_FALSE(exit);
        ASSERT_TRUE(game.RunUntil(DungeonGameManager::IsInDungeon));
        // The time allowed here passes before the levels are counted, as the old one outlasts the
        // start of the change and would make two.
        game.Run(2.1f);
        EXPECT_EQ(FloorNumber(), floor + 1.0f);
        EXPECT_TRUE(IsInside(game.Room(Entrance), game.HeroPosition()));
        EXPECT_EQ(game.Scene().Root().FindAllInChildren<Engine::GeneratedLevel>().size(), 1u);
    }

    // The three passes above took the floor number from 1 to 4. Two more exits end at the recap
    // with 5, so only one of them raises the number. The exit is looked up anew for each entry.
    game.Enter(game.Room(Exit));
    game.Enter(game.Room(Exit));
    EXPECT_EQ(DungeonRealtimeData::CompleteState(), DungeonCompleteState::Recap);
    EXPECT_EQ(FloorNumber(), 5.0f);
    EXPECT_EQ(game.Dungeon().GetDungeonFloorDataSo(DungeonTables::CurrentFloor).FloorLevel, 4);
}

TEST(DungeonFloor, AnExitEnteredTwiceInOneFrameSkipsNoFloor) {
    TestDungeon game;
    game.StartRun();
    DungeonRoomManager& exit = game.Room(Exit);
    game.Enter(exit);
    // The same room is entered again with no frames stepped in between. Only one entry may count,
    // 1 + 1 = 2; a result of 3 would mean that a floor was skipped.
    game.Enter(exit);
    EXPECT_EQ(FloorNumber(), 2.0f);
}

TEST(DungeonFloor, LeavingAtAnyPointOfTheFadeLeavesNoFloorAndNoCover) {
    // Each moment of leaving gets a game of its own, as leaving ends the run. The frame count is
    // also the message that tells which moment failed.
    for (const int frames : {10, 76, 78, 100}) {
        TestDungeon game;
        game.StartRun();
        game.Win(game.Room(Boss));
        game.Enter(game.Room(Exit));
        // Checked before any frames are stepped, so the bar has to go with the exit itself and not
        // with the old floor.
        EXPECT_FALSE(game.Dungeon().Panel.BossHPContainerObj->IsShown()) << "though the boss still lies there";
        game.Step(frames);

        Events::MainMenuReturnToCharacterSelection::Trigger();
        // Three seconds give a change of floor that was still under way time to finish, so a level
        // that arrives late is caught too.
        game.Run(3.0f);
        EXPECT_FALSE(DungeonGameManager::IsInDungeon()) << frames;
        EXPECT_FALSE(game.Scene().Root().FindInChildren<Engine::GeneratedLevel>()) << frames;
        game.Tap("MenuNextButton");
    }
}

TEST(DungeonFloor, FailedAttemptsFallBackInTurnButNeverInTheTutorialOrTheArena) {
    TestDungeon game;
    DungeonGameManager& dungeon = game.Dungeon();
    const struct {
        DifficultyType difficulty;
        int failures;
        // The graph expected for that many failures. Nine failures still give the second backup,
        // so the choice stops at the last one instead of running past it.
        const char* graph;
    } cases[] = {{DifficultyType::Normal, 1, "Backup1"},
                 {DifficultyType::Normal, 2, "Backup2"},
                 {DifficultyType::Normal, 9, "Backup2"},
                 {DifficultyType::Tutorial, 1, "Tutorial"},
                 {DifficultyType::Endless, 1, "Endless"}};
    for (const auto& [difficulty, failures, graph] : cases) {
        DifficultyManager::SetCurrentDifficulty(difficulty);
        dungeon.DungeonGenerateFailCount = failures;
        EXPECT_EQ(DungeonGameManager::GetLevelGraph(), dungeon.LevelGraphs.Find(graph)) << graph;
    }

    // The last case leaves the count at 1, which is also the value expected below, so without this
    // reset the final check could pass with no failure at all.
    dungeon.DungeonGenerateFailCount = 0;
    // With no graphs listed for the normal difficulty the first attempt has to fail, and a count
    // of 1 shows that the next one succeeded.
    DifficultyManager::Instance().StatsSo.DifficultyStatsList[DifficultyType::Normal].LevelGraphs.clear();
    game.StartRun();
    EXPECT_EQ(dungeon.DungeonGenerateFailCount, 1);
}

TEST(DungeonFloor, TheBossBarFollowsTheBossFromItsArrivalToItsRemoval) {
    TestDungeon game;
    game.StartRun();
    // One boss and nothing else, so the first remaining enemy is the boss whose health the bar
    // shows.
    const DungeonRoomSpawnDataSo duel{.Waves = {{{{.ClassType = EnemyClassType::Boss, .Count = 1}}}}};
    game.Dungeon().DungeonTypeSpawnData[Boss] = {&duel};
    const BossBarPanel& bar = game.Dungeon().Panel;

    game.Enter(game.Room(Boss));
    MyCharacterHealth& health = game.Room(Boss).RemainingEnemies.at(0)->GetMyCharacterHealth();
    DamageStats hit{.FinalDamage = health.MaximumHealth / 4.0f, .TargetType = TargetType::Enemy};
    // The hit has to wait until the boss can be targeted, which is not taken for granted right
    // after it arrives.
    ASSERT_TRUE(game.RunUntil([&] { return health.CanTarget(); }));
    health.Damage(hit);
    EXPECT_TRUE(bar.BossHPContainerObj->IsShown());
    // A quarter of the maximum health is taken, so the bar should stand near 0.75; the tolerance
    // leaves room for a small difference.
    EXPECT_NEAR(bar.BossHPSlider->Value(), 0.75f, 0.03f);

    game.Win(game.Room(Boss));
    // The bar may outlast the win for a while, so its disappearance is waited for and not expected
    // at once.
    EXPECT_TRUE(game.RunUntil([&] { return !bar.BossHPContainerObj->IsShown(); }));
    EXPECT_TRUE(DungeonGameManager::IsDungeonBossRoomCleared());
}

TEST(DungeonFog, EitherKindHidesARoomUntilItIsEntered) {
    for (const bool isSimple : {false, true}) {
        TestDungeon game;
        game.Dungeon().UseSimpleFogOfWar = isSimple;
        game.StartRun();
        // Adds up both kinds of cover, so the same numbers hold whichever is in use: 0 means that
        // neither hides the room, and 1 that together they make one full cover, not two.
        const auto fogOver = [](const DungeonRoomManager& room) {
            return Engine::FogGrid::Instance().DensityAt(room.RoomInstance->Origin()) +
                   room.GetNode().FindInChildren<DungeonRoomFogOfWar>()->Opacity();
        };
        EXPECT_EQ(fogOver(game.Room(Entrance)), 0.0f);
        // A corridor next to an entered room is uncovered along with it, though the hero has not
        // been there.
        EXPECT_EQ(fogOver(*game.Room(Entrance).NeighborCorridorRoomManagers.front()), 0.0f);
        EXPECT_EQ(fogOver(game.Room(Shop)), 1.0f);

        game.WalkInto(game.Room(Shop), 0.6f);
        game.Run(1.0f);
        EXPECT_EQ(fogOver(game.Room(Shop)), 0.0f);
        EXPECT_EQ(fogOver(*game.Room(Shop).NeighborCorridorRoomManagers.front()), 0.0f);
        // The boss room was not entered, so uncovering the shop must leave it hidden.
        EXPECT_EQ(fogOver(game.Room(Boss)), 1.0f);
    }
}

} // namespace
} // namespace MyScript
