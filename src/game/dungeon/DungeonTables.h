#pragma once

#include "engine/base/Random.h"
#include "game/config/dungeon/DungeonFloorDataSo.h"
#include "game/config/dungeon/DungeonRoomSpawnDataSo.h"
#include "game/config/dungeon/LevelGraph.h"

namespace MyScript {

struct EnemyStatsSO;

/// What the dungeon is made from, and the look-ups into it. They are reached through `DungeonGameManager`.
/// A `level` of 0 means the current floor, and one past the last floor means the last.
class DungeonTables {
public:
    static constexpr int CurrentFloor = 0;

    const DungeonFloorDataSo& GetDungeonFloorDataSo(int level) const;
    const CurrencyRewardsStats& GetRoomCurrencyRewards(DungeonRoomType type) const;

    // These draw from `Random`.
    const DungeonRoomSpawnDataSo& GetDungeonSpawnDataSo(DungeonRoomType type);
    const EnemyStatsSO& GetRandomClassEnemy(EnemyClassType type, int level);
    const EnemyStatsSO& GetSpawnEnemy(const EnemyData& entry, int level);
    const std::string& GetRandomDefeatLocalizeText();

    /// In the order of their numbers, which count from 1.
    std::vector<DungeonFloorDataSo> DungeonFloorDataSos;
    std::vector<DungeonRoomSpawnDataSo> DungeonSpawnDataSos;

    /// Every graph by the name of its file, which is how the difficulties and the backups name theirs.
    FlatMap<std::string, LevelGraph> LevelGraphs;
    std::vector<std::string> BackupLevelGraph;
    std::vector<std::string> DefeatLocalizeTexts;

    /// The lowest and the highest value of the spawn sets that each combat room takes.
    FlatMap<DungeonRoomType, Vec2> EnemyRoomValueRange;
    FlatMap<DungeonRoomType, std::vector<const DungeonRoomSpawnDataSo*>> DungeonTypeSpawnData;

    // By floor number, in each floor's own order. They are filled once the scene is created.
    FlatMap<int, FlatMap<EnemyNameType, const EnemyStatsSO*>> DungeonLevelEnemyNameData;
    FlatMap<int, FlatMap<EnemyClassType, std::vector<const EnemyStatsSO*>>> DungeonLevelEnemyClassData;

    /// The stream of the attempt that made the current floor.
    Engine::Random Random{0};

protected:
    DungeonTables();

    /// Looks the enemies up, and throws `AssetError` for whatever would leave a draw with nothing to pick.
    void ReferenceInitialization();

private:
    void ReadValueRange(Engine::ConfigReader& in, std::string_view key, DungeonRoomType type);
    void ListEnemies(const DungeonFloorDataSo& floor);
    void CheckCanPlay(const DungeonFloorDataSo& floor, DungeonRoomType type, const DungeonRoomSpawnDataSo& set) const;
    void CheckDifficultyGraphs() const;
};

} // namespace MyScript
