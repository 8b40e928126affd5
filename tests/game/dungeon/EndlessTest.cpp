/*
 * Plays the endless mode through a running game and checks its cycle of phases, its lethal last
 * phase, revival, the floor record and health scaling. The fixture starts an endless run with
 * shortened timings, and a test that wants enemies must tap the start button itself. Tests then
 * advance time until a phase is reached and read the mode's static state.
 */
#include "game/TestGame.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/items/inventory/Inventory.h"
#include "game/stats/damage/DamageManager.h"

namespace MyScript {
namespace {

/// An unarmed hero who cannot be hurt, in short floors that pay no experience.
class EndlessTest : public testing::Test {
protected:
    EndlessTest() {
        game.StartRun(CharacterType::Lyra, DifficultyType::Endless);
        Stats().TimeSpawnPerFloor = 2.0f;
        Stats().PenaltyTickRate = 0.75f;
        Stats().ExperienceRewards = {};
        while (!Inventory::EquippedItems().empty()) Inventory::UnequipItem(Inventory::EquippedItems().back());
        Hero().DamageDisabled();
    }

    static EndlessStatsSo& Stats() { return EndlessGameMode::Instance().StatsSo; }
    static PlayerHealth& Hero() { return *GetManager::Player()->PlayerHealth; }

    // Passes on what RunUntil reports, so callers assert it and stop rather than go on in the
    // wrong phase.
    bool Reaches(EndlessState state) {
        return game.RunUntil([state] { return EndlessGameMode::CurrentState() == state; });
    }

    // Walks a copy of the list, so the loop stays valid if a kill changes the live one.
    static void KillEveryEnemy() {
        for (Enemy* enemy : std::vector(EnemyManager::ActiveEnemies())) enemy->EnemyHealth->Kill();
    }

    TestGame game;
};

TEST_F(EndlessTest, AFloorPassesThroughEveryPhaseAndABossEndsTheNextAtOnce) {
    game.Tap("StartTheFloorButton");
    for (const auto state : {EndlessState::Clearing, EndlessState::Penalty, EndlessState::Deathmatch})
        ASSERT_TRUE(Reaches(state));
    EXPECT_EQ(EndlessGameMode::PenaltyCounter(), 2);
    KillEveryEnemy();
    // No time passes between the kills and these checks, so the last kill itself must close the
    // floor.
    EXPECT_EQ(EndlessGameMode::CurrentState(), EndlessState::Shop);
    EXPECT_EQ(EndlessGameMode::Floor(), 2);

    game.Tap("StartTheFloorButton");
    // Far less than the two seconds set in the fixture, so the kill ends this floor and not the
    // clock.
    game.Run(0.2f);
    KillEveryEnemy();
    EXPECT_EQ(EndlessGameMode::Floor(), 3);
    // The record holds the floor reached, not the number cleared: two cleared, 3 stored.
    EXPECT_EQ(Statistics::GetValue(StatisticType::HighestEndlessGameModeFloor), 3);
}

TEST_F(EndlessTest, InTheDeathmatchTheLeastHitIsLethalToEitherSide) {
    game.Tap("StartTheFloorButton");
    ASSERT_TRUE(Reaches(EndlessState::Deathmatch));
    MyCharacter* enemy = EnemyManager::ActiveEnemies().at(0);
    for (const MyCharacter* target : {enemy, static_cast<MyCharacter*>(GetManager::Player())}) {
        const DamageStats hit =
            DamageManager::GetDamageStats(target->TargetType, nullptr, &target->GetNode(), {.DealerInitialDamage = 1});
        EXPECT_EQ(hit.ValueType, DamageValueType::TrueDamage);
        EXPECT_EQ(hit.FinalDamage, target->GetMyCharacterHealth().MaximumHealth);
    }
}

TEST_F(EndlessTest, ADeathOffersARevivalAndAwardsNoFloor) {
    game.Tap("StartTheFloorButton");
    ASSERT_TRUE(Reaches(EndlessState::Clearing));
    Hero().Kill();
    game.Run(0.5f);
    game.Tap("ReviveButton");
    EXPECT_EQ(EndlessGameMode::CurrentState(), EndlessState::Shop);
    EXPECT_EQ(EndlessGameMode::Floor(), 1);
    EXPECT_EQ(DungeonRealtimeData::GetValue(StatisticType::HighestEndlessGameModeFloor), 1);
    EXPECT_TRUE(EnemyManager::ActiveEnemies().empty());
}

TEST_F(EndlessTest, OnlyARunThatPassesTheBestFloorIsARecord) {
    // With no earlier best, even floor 1 counts as higher. The second run also stands on floor 1,
    // which only ties.
    EXPECT_TRUE(EndlessGameMode::IsThisRunHigherThanLastRun());
    Hero().Kill();

    game.Restart();
    EXPECT_FALSE(EndlessGameMode::IsThisRunHigherThanLastRun()) << "before any run";
    game.StartRun(CharacterType::Lyra, DifficultyType::Endless);
    EXPECT_FALSE(EndlessGameMode::IsThisRunHigherThanLastRun()) << "level with the best";
}

TEST_F(EndlessTest, EachPhaseOfEightFloorsCompoundsTheOnesBefore) {
    Stats().MeleeBaseStats = {{100}};
    Stats().EnemyClassStatsModifications.At(EnemyClassType::Light) = {{50}};
    Stats().FloorStatIncrement = {{10}};
    Stats().PhaseStatIncrement = {{10}};

    // 100 and 50 give 150, and each floor after the first adds a tenth of that: floor 7 has 150 +
    // 6 * 15 = 240. The phase is the floor divided by 8, rounded down. Phase 1 multiplies once by
    // 1.1, phase 2 twice by 1.2, so floor 16 has 375 * 1.44 = 540.
    const std::pair<int, float> cases[] = {{1, 150}, {7, 240}, {8, 255 * 1.1f}, {16, 375 * 1.2f * 1.2f}};
    for (const auto& [floor, health] : cases) {
        EndlessGameMode::Instance().SetFloor(floor);
        const auto& skeleton = EnemyManager::GetEnemyStatsSo(EnemyNameType::SkeletonSword);
        EXPECT_FLOAT_EQ(EndlessGameMode::GetCurrentFloorLevelStat(skeleton, EndlessStatsSo::StatType::Health), health);
    }
}

} // namespace
} // namespace MyScript
