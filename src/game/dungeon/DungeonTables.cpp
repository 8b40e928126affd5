/*
 * Loads floors, spawn sets, room graphs and settings, sorts them into look-up tables, and draws
 * from those tables at random. The constructor reads the files and checks what they can prove
 * among themselves. ReferenceInitialization has to follow before any enemy is looked up, because
 * it fills the enemy tables and checks every floor against the spawn sets. Data that fails a check
 * there throws, which is why the draws at the end use their picks without testing them. They share
 * one Random, so adding or reordering a draw changes what the later ones pick.
 */
#include "game/dungeon/DungeonTables.h"

#include "engine/storage/Config.h"
#include "engine/text/Localization.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {
namespace {

constexpr std::string_view SettingsFile = "config/dungeon/dungeon.json";
constexpr std::string_view FloorsFile = "config/dungeon/floors.json";
constexpr std::string_view SpawnSetsFile = "config/dungeon/spawn-sets.json";

// The index in the message is the place in the JSON array, which starts at 0: a problem on floor 3
// is reported at [2].
void Require(bool holds, const DungeonFloorDataSo& floor, std::string_view key, std::string_view problem) {
    if (!holds)
        throw Engine::AssetError(fmt::format("{}: [{}].{}: {}", FloorsFile, floor.FloorLevel - 1, key, problem));
}

std::vector<DungeonFloorDataSo> LoadFloors() {
    std::vector<DungeonFloorDataSo> floors;
    Engine::ConfigReader::Open(FloorsFile, [&](Engine::ConfigReader& in) {
        in.EachElement([&](Engine::ConfigReader& floor) {
            floor.Into(floors.emplace_back());
            // The new floor is already counted here, so the third element must have FloorLevel 3.
            // GetDungeonFloorDataSo depends on this when it uses the level minus 1 as an index.
            floor.Check(floors.back().FloorLevel == std::ssize(floors), "FloorLevel", "floors must count up from 1");
        });
        // With no floors, the clamp in GetDungeonFloorDataSo would have an upper bound of 0 below
        // its lower bound of 1.
        in.Check(!floors.empty(), {}, "there must be a floor");
    });
    return floors;
}

FlatMap<std::string, LevelGraph> LoadGraphs() {
    FlatMap<std::string, LevelGraph> graphs;
    for (const std::filesystem::path file : Engine::Assets::List("graphs", ".json"))
        graphs[file.stem().string()] = Engine::LoadConfig<LevelGraph>(file.generic_string());
    return graphs;
}

} // namespace

// The spawn sets and graphs are loaded before the body runs because it uses both. ReadValueRange
// keeps pointers into DungeonSpawnDataSos, so that vector must not grow, shrink or be reordered
// afterwards.
DungeonTables::DungeonTables()
    : DungeonFloorDataSos(LoadFloors()),
      DungeonSpawnDataSos(Engine::LoadConfig<std::vector<DungeonRoomSpawnDataSo>>(SpawnSetsFile)),
      LevelGraphs(LoadGraphs()) {
    Engine::ConfigReader::Open(SettingsFile, [this](Engine::ConfigReader& in) {
        ReadValueRange(in, "EnemyNormalRoomValueRange", DungeonRoomType::NormalEnemy);
        ReadValueRange(in, "EnemyHardRoomValueRange", DungeonRoomType::HardEnemy);
        ReadValueRange(in, "EnemyExtremeRoomValueRange", DungeonRoomType::ExtremeEnemy);
        ReadValueRange(in, "EnemyBossRoomValueRange", DungeonRoomType::Boss);

        in.Required("BackupLevelGraph", BackupLevelGraph);
        in.Check(!BackupLevelGraph.empty(), "BackupLevelGraph", "must not be empty");
        for (const std::string& name : BackupLevelGraph)
            in.Check(LevelGraphs.Contains(name), "BackupLevelGraph", fmt::format("there is no graph \"{}\"", name));

        in.Required("DefeatLocalizeTexts", DefeatLocalizeTexts);
        // GetRandomDefeatLocalizeText picks from this list and needs at least one entry.
        in.Check(!DefeatLocalizeTexts.empty(), "DefeatLocalizeTexts", "must not be empty");
        for (const std::string& term : DefeatLocalizeTexts)
            in.Check(Engine::Localization::HasTerm(term), "DefeatLocalizeTexts",
                     fmt::format("there is no term \"{}\"", term));
    });
}

void DungeonTables::ReadValueRange(Engine::ConfigReader& in, std::string_view key, DungeonRoomType type) {
    Vec2& range = EnemyRoomValueRange[type];
    in.Required(key, range);
    auto& sets = DungeonTypeSpawnData[type];
    for (const DungeonRoomSpawnDataSo& set : DungeonSpawnDataSos) {
        const auto value = static_cast<float>(set.GetValue());
        // Both ends belong to the range: 10 to 20 takes sets worth 10 and 20. Where two ranges
        // overlap, a set is listed under both room types.
        if (range.X <= value && value <= range.Y) sets.push_back(&set);
    }
    // An empty list would leave GetDungeonSpawnDataSo with nothing to pick for this room type.
    in.Check(!sets.empty(), key, "no spawn set has a value in this range");
}

void DungeonTables::ReferenceInitialization() {
    for (const DungeonFloorDataSo& floor : DungeonFloorDataSos) {
        // Must come before the checks below, which read the class table that it fills for this
        // floor.
        ListEnemies(floor);
        for (const auto& [type, sets] : DungeonTypeSpawnData) {
            // Spawn sets are drawn by room type alone, without regard to the floor, so each listed
            // set has to be playable on every floor.
            for (const DungeonRoomSpawnDataSo* set : sets) CheckCanPlay(floor, type, *set);
        }
    }
    CheckDifficultyGraphs();
}

void DungeonTables::ListEnemies(const DungeonFloorDataSo& floor) {
    for (const EnemyNameType name : floor.EnemyStatsSos) {
        // The search covers all floors listed so far, this one included, so a name repeated within
        // a single floor is refused too.
        const bool isNew = std::ranges::none_of(DungeonLevelEnemyNameData,
                                                [&](const auto& other) { return other.second.Contains(name); });
        Require(isNew, floor, "EnemyStatsSos", fmt::format("{} is already on a floor", name));
        const EnemyStatsSO& enemy = EnemyManager::GetEnemyStatsSo(name);
        // Both tables keep the address of the stats, not a copy, so the stats must outlive them.
        DungeonLevelEnemyNameData[floor.FloorLevel][name] = &enemy;
        DungeonLevelEnemyClassData[floor.FloorLevel][enemy.ClassType].push_back(&enemy);
    }
}

void DungeonTables::CheckCanPlay(const DungeonFloorDataSo& floor, DungeonRoomType type,
                                 const DungeonRoomSpawnDataSo& set) const {
    // A set with its own reward does not need the floor to have one. For the others,
    // GetRoomCurrencyRewards would throw if the room type were missing.
    const bool isPaid =
        set.UseCustomReward || std::ranges::count(floor.RoomCurrencyRewards, type, &RoomCurrencyRewardStats::Type) > 0;
    Require(isPaid, floor, "RoomCurrencyRewards", fmt::format("lacks {}", type));

    // A floor that lists no enemies has no entry in this table, so it is read with a fallback and
    // the failure is reported below with the name of the spawn set.
    const auto classes = DungeonLevelEnemyClassData.ValueOr(floor.FloorLevel);
    for (const WaveData& wave : set.Waves) {
        for (const EnemyData& entry : wave.EnemiesData) {
            // A custom entry needs that very enemy on the floor, while any other entry is content
            // with one enemy of its class. GetSpawnEnemy makes the same distinction.
            if (entry.IsCustom ? Engine::Contains(floor.EnemyStatsSos, entry.EnemyType)
                               : classes.Contains(entry.ClassType))
                continue;
            const auto wanted = entry.IsCustom ? Engine::NameOf(entry.EnemyType) : Engine::NameOf(entry.ClassType);
            Require(false, floor, "EnemyStatsSos", fmt::format("has no {} for the spawn set \"{}\"", wanted, set.Name));
        }
    }
}

void DungeonTables::CheckDifficultyGraphs() const {
    for (const auto& [difficulty, stats] : DifficultyManager::Instance().StatsSo.DifficultyStatsList) {
        const auto start = difficulty == DifficultyType::Endless ? DungeonRoomType::Endless : DungeonRoomType::Entrance;
        for (const std::string& name : stats.LevelGraphs) {
            // An unknown graph name and a graph without the right starting room end in the same
            // error. Endless needs a room of type Endless, every other difficulty an Entrance.
            if (const LevelGraph* graph = LevelGraphs.Find(name); !graph || !graph->Has(start))
                throw Engine::AssetError(fmt::format(
                    "graphs/{}.json: the difficulty {} needs it, with a room of type {}", name, difficulty, start));
        }
    }
}

const DungeonFloorDataSo& DungeonTables::GetDungeonFloorDataSo(int level) const {
    // The current floor comes from the HighestDungeonLevel statistic and is clamped like any other
    // level. With five floors, level 7 gives the fifth at index 4, and a statistic of 0 gives the
    // first.
    if (level == CurrentFloor)
        level = Engine::TruncateToInt(DungeonRealtimeData::GetValue(StatisticType::HighestDungeonLevel));
    return DungeonFloorDataSos[std::clamp(level, 1, static_cast<int>(DungeonFloorDataSos.size())) - 1];
}

const CurrencyRewardsStats& DungeonTables::GetRoomCurrencyRewards(DungeonRoomType type) const {
    // The first match wins if a floor lists a room type twice.
    for (const RoomCurrencyRewardStats& reward : GetDungeonFloorDataSo(CurrentFloor).RoomCurrencyRewards) {
        if (reward.Type == type) return reward.Rewards;
    }
    throw std::out_of_range(fmt::format("this floor has no reward for a room of type {}", type));
}

const DungeonRoomSpawnDataSo& DungeonTables::GetDungeonSpawnDataSo(DungeonRoomType type) {
    // Only the four room types that the constructor reads a range for have an entry here.
    return *Random.Pick(DungeonTypeSpawnData.At(type));
}

const EnemyStatsSO& DungeonTables::GetRandomClassEnemy(EnemyClassType type, int level) {
    // The level is first turned into a real floor number, because the tables have no key for 0 or
    // for levels past the last floor.
    return *Random.Pick(DungeonLevelEnemyClassData.At(GetDungeonFloorDataSo(level).FloorLevel).At(type));
}

const EnemyStatsSO& DungeonTables::GetSpawnEnemy(const EnemyData& entry, int level) {
    if (!entry.IsCustom) return GetRandomClassEnemy(entry.ClassType, CurrentFloor);
    // A custom entry names its enemy, so this path takes nothing from Random.
    return *DungeonLevelEnemyNameData.At(GetDungeonFloorDataSo(level).FloorLevel).At(entry.EnemyType);
}

const std::string& DungeonTables::GetRandomDefeatLocalizeText() {
    return Random.Pick(DefeatLocalizeTexts);
}

} // namespace MyScript
