#pragma once

#include "engine/scene/Pool.h"
#include "game/config/RewardTables.h"
#include "game/config/characters/CharacterStatsSo.h"
#include "game/config/enemies/EnemyAbilityStatsSo.h"

namespace MyScript {

/// The wind-up and blow that an enemy shows for its basic attack and its casts: a clip of config/clips/enemies.json.
NAMED_ENUM(EnemyAttackMotion, Slash, Lunge, Smash, Shoot, Cast);

/// What the builder makes an enemy's body from.
struct EnemyBodyStats {
    /// The side of its drawing, in world units.
    float Size = 1.3f;
    float Radius = 0.35f;
    float Mass = 1.0f;
    CharacterGait Gait = CharacterGait::Walk;
    EnemyAttackMotion Motion = EnemyAttackMotion::Slash;

    /// Seconds from the start of an attack or a cast to its blow.
    float WindUp = 0.4f;

    void Read(Engine::ConfigReader& in);
};

/// One kind of enemy. `EnemyManager` holds them all.
struct EnemyStatsSO : CharacterStatsSo {
    EnemyNameType NameType{};
    EnemyClassType ClassType = EnemyClassType::Light;
    Engine::Sprite Sprite;

    /// Pool::Spawn(kind.EnemyPrefab, position, room.EnemyContainer).Initialization(&room);
    Engine::Prefab<Enemy> EnemyPrefab;

    EnemyRangeType RangeType = EnemyRangeType::None;
    struct CharacterBaseStats CharacterBaseStats;
    struct EnemyBaseStats EnemyBaseStats;
    struct ExperienceRewardsStats ExperienceRewardsStats;
    struct CurrencyRewardsStats CurrencyRewardsStats;
    struct ItemRewardsStats ItemRewardsStats;

    /// The shot of a ranged basic attack, by its name in config/items/projectiles.json.
    Symbol ProjectileStatsSO;

    /// Of two that are usable, the earlier is used.
    std::vector<std::shared_ptr<const EnemyAbilityStatsSo>> AbilityStatsSo;
    EnemyBodyStats Body;

    bool IsBoss() const { return ClassType == EnemyClassType::Boss; }
    void Read(Engine::ConfigReader& in);
};

/// A kind whose splits lead back to itself. A split into another kind counts no generation, so its wave never ends.
std::optional<EnemyNameType> FindEndlessSplitter(const FlatMap<EnemyNameType, EnemyStatsSO>& kinds);

} // namespace MyScript
