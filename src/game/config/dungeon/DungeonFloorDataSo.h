#pragma once

#include "engine/base/Color.h"
#include "game/config/RewardTables.h"

namespace MyScript {

/// A floor's tile set and colours. `Tiles` names its folder under art/tiles.
struct DungeonTheme {
    std::vector<Sprite> PlainFloors, RareFloors, Decals, Props, WallProps;
    Sprite WallCap, CapEdge, CapCorner, FaceEdge, WallShadow;
    Sprite UpperFace, PlainFace, WornFace, FeatureFace, ShortFace;
    Sprite Pillar, Sconce, Flame;

    Engine::Color Light;

    /// The rock beyond the walls, and so also the fog that hides a room in it.
    Engine::Color Void;

    void Read(Engine::ConfigReader& in);
};

struct RoomCurrencyRewardStats {
    DungeonRoomType Type = DungeonRoomType::NormalEnemy;
    CurrencyRewardsStats Rewards;

    void Read(Engine::ConfigReader& in);
};

struct DungeonFloorDataSo {
    int FloorLevel = 1;
    DungeonTheme Theme;

    /// How many percent stronger enemies and traps grow with each room cleared here, after the first so many rooms.
    float RoomClearedStatsIncrement = 15.0f;
    int RoomCountBeforeIncrement = 0;

    DungeonRoomTemplateType RoomTemplateType = DungeonRoomTemplateType::Normal;
    float TrapSpikeDamage = 10.0f;
    float TrapSpikeActivationInterval = 1.25f;
    float TrapSawDamage = 10.0f;
    float TrapSawActivationInterval = 1.25f;
    float TrapProjectileDamage = 10.0f;
    float TrapProjectileActivationInterval = 1.25f;

    /// The kinds that appear on this floor.
    std::vector<EnemyNameType> EnemyStatsSos;
    std::vector<RoomCurrencyRewardStats> RoomCurrencyRewards;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
