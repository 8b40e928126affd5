/*
 * Checks the dungeon's configured tables rather than play: no test here starts a run, and each
 * reads or alters the data of a fresh TestDungeon. One adds up experience, one looks for entries
 * that the tables leave out, and one plants an oversized wave to see it refused.
 */
#include <ranges>

#include "engine/storage/Assets.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/dungeon/TestDungeon.h"
#include "game/dungeon/generation/DungeonRoomTemplatesConfig.h"
#include "game/progression/experience/ExperienceManager.h"

namespace MyScript {
namespace {

int LeastExperience(const EnemyStatsSO* enemy) {
    const RewardAmount& reward = enemy->ExperienceRewardsStats.Experience;
    return reward.IsRandom ? reward.MinAmount : reward.Amount;
}

TEST(DungeonContent, TheTutorialsFirstFightGivesALevelEvenAtItsPoorest) {
    TestDungeon game;
    const auto& firstFloor = game.Dungeon().DungeonLevelEnemyClassData.At(1);
    for (const DungeonRoomSpawnDataSo* set : game.Dungeon().DungeonTypeSpawnData.At(DungeonRoomType::NormalEnemy)) {
        int experience = 0;
        for (const WaveData& wave : set->Waves) {
            // An entry counts as if its enemies were all the poorest kind of its class on the
            // first floor: with kinds that give at least 5 and 8, a count of 3 adds 15.
            for (const EnemyData& entry : wave.EnemiesData)
                experience += entry.Count *
                              std::ranges::min(firstFloor.At(entry.ClassType) | std::views::transform(LeastExperience));
        }
        EXPECT_GE(experience, ExperienceManager::GetLevelExperience(1, ExperienceManager::Instance())) << set->Name;
    }
}

TEST(DungeonContent, EveryEnemyKindIsOnAFloorAndEverySpawnSetInARange) {
    TestDungeon game;
    EXPECT_EQ(EnemyManager::EnemyNameStatsSos().size(), Engine::Members<EnemyNameType>().size());
    for (const DungeonRoomSpawnDataSo& set : game.Dungeon().DungeonSpawnDataSos) {
        // The search is by address, so the loop has to take each set by reference; a copy would be
        // found in no range.
        const auto draws = [&](const auto& room) { return Engine::Contains(room.second, &set); };
        EXPECT_TRUE(std::ranges::any_of(game.Dungeon().DungeonTypeSpawnData, draws)) << set.Name;
    }
}

TEST(DungeonContent, AWaveThatARoomCannotHoldIsRefused) {
    TestDungeon game;
    // The entries of one wave are added up, 30 + 10, and the error has to name the sum.
    const DungeonRoomSpawnDataSo flood{.Name = "Flood", .Waves = {{{{.Count = 30}, {.Count = 10}}}}};
    game.Dungeon().DungeonTypeSpawnData[DungeonRoomType::Boss].push_back(&flood);
    EXPECT_THAT([&] { DungeonRoomTemplatesConfig().Check(game.Dungeon()); },
                testing::ThrowsMessage<Engine::AssetError>(testing::HasSubstr("\"Flood\" has a wave of 40")));
}

} // namespace
} // namespace MyScript
