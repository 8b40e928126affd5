/*
 * Reads the waves of enemies that a room sends and sums up how dangerous they are. A room holds
 * waves and a wave holds entries, and neither list may be empty. The room's value is the sum of
 * class weight times count over all entries in all waves.
 */
#include "game/config/dungeon/DungeonRoomSpawnDataSo.h"

#include "engine/storage/Config.h"

namespace MyScript {
namespace {

/// Far more than any room has spawn points, and few enough that no sum overflows.
constexpr int MostEnemiesInEntry = 1000;

int WeightOf(EnemyClassType type) {
    using enum EnemyClassType;
    // A boss outweighs even five commanders, 51 to 50.
    static const FlatMap<EnemyClassType, int> weights{{Light, 1},   {Medium, 2},     {Heavy, 4},
                                                      {Special, 6}, {Commander, 10}, {Boss, 51}};
    return weights.ValueOr(type);
}

} // namespace

void EnemyData::Read(Engine::ConfigReader& in) {
    // Whether the key was present is what marks the entry as custom. The class is required even
    // then, since the room's value is reckoned from it.
    IsCustom = in.Optional("EnemyType", EnemyType);
    in.Required("ClassType", ClassType);
    in.Required("Count", Count);
    in.Check(Count >= 1 && Count <= MostEnemiesInEntry, "Count",
             fmt::format("must be from 1 to {}", MostEnemiesInEntry));
}

int WaveData::EnemyCount() const {
    int count = 0;
    for (const EnemyData& entry : EnemiesData) count += entry.Count;
    return count;
}

void WaveData::Read(Engine::ConfigReader& in) {
    in.Into(EnemiesData);
    in.Check(!EnemiesData.empty(), {}, "a wave must not be empty");
}

int DungeonRoomSpawnDataSo::GetValue() const {
    int value = 0;
    for (const WaveData& wave : Waves) {
        // Three light and two heavy enemies add 3 * 1 + 2 * 4 = 11.
        for (const EnemyData& entry : wave.EnemiesData) value += WeightOf(entry.ClassType) * entry.Count;
    }
    return value;
}

void DungeonRoomSpawnDataSo::Read(Engine::ConfigReader& in) {
    in.Required("Name", Name);
    UseCustomReward = in.Optional("CustomCurrencyRewards", CustomCurrencyRewards);
    in.Required("Waves", Waves);
    in.Check(!Waves.empty(), "Waves", "must not be empty");
}

} // namespace MyScript
