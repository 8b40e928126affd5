#pragma once

#include "game/config/RewardTables.h"

namespace MyScript {

/// So many random enemies of a class or, when `EnemyType` is given, of that one kind.
struct EnemyData {
    bool IsCustom = false;
    EnemyNameType EnemyType{};
    EnemyClassType ClassType = EnemyClassType::None;
    int Count = 0;

    void Read(Engine::ConfigReader& in);
};

/// In a file, the list of its entries.
struct WaveData {
    std::vector<EnemyData> EnemiesData;

    int EnemyCount() const;
    void Read(Engine::ConfigReader& in);
};

/// Everything that one room sends against the hero. Its value decides which types of room may draw it.
struct DungeonRoomSpawnDataSo {
    std::string Name;
    bool UseCustomReward = false;
    CurrencyRewardsStats CustomCurrencyRewards;
    std::vector<WaveData> Waves;

    int GetValue() const;
    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
