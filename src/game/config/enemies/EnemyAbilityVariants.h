#pragma once

#include <optional>

#include "game/config/enemies/EnemyAbilityStatsSo.h"
#include "game/config/enemies/EnemySpawnStats.h"

/// The nine kinds of ability. A `DamageMultiplier` multiplies the enemy's own damage. Where a file leaves a telegraph's
/// or an effect's size out, it is that of the area that is hit.
namespace MyScript {

/// What an ability's blast looks like.
NAMED_ENUM(EnemyEffectType, YellowExplosion, GreenExplosion, PurpleExplosion, BlueExplosion, Detonate, JumpSlam);

struct EnemyAbilityTeleportStatsSo final : EnemyAbilityStatsSo {
    bool CanTakeDamageDuringTeleport = false;
    SpawnLocationType TeleportationType = SpawnLocationType::Random;

    void ReadOwn(Engine::ConfigReader& in) override;
};

struct EnemyAbilityProjectileStatsSo final : EnemyAbilityStatsSo {
    float DamageMultiplier = 1.0f;

    /// A name in config/items/projectiles.json.
    Symbol ProjectileStatsSo;

    void ReadOwn(Engine::ConfigReader& in) override;
};

struct EnemyAbilityDashStatsSo final : EnemyAbilityStatsSo {
    DashBaseStats DashStats;

    void ReadOwn(Engine::ConfigReader& in) override;
};

struct EnemyAbilitySuicideStatsSo final : EnemyAbilityStatsSo {
    float DamageMultiplier = 1.0f;
    float Radius = 0.0f;

    /// Seconds of fuse.
    float Time = 0.0f;
    EnemyEffectType DetonateEffect = EnemyEffectType::Detonate;

    // While the fuse burns: the percentage that it runs faster by, and how near it then goes.
    float MovementSpeedMultiplier = 0.0f;
    bool ShouldSetAttackRange = true;
    float AttackRange = 1.0f;
    struct CameraShakeStats CameraShakeStats;

    void ReadOwn(Engine::ConfigReader& in) override;
};

struct EnemyAbilitySplitterStatsSo final : EnemyAbilityStatsSo, EnemySpawnStats {
    int NumberOfSplitters = 0;

    /// An enemy splits while its `SplitterIndex` is below this.
    int SplitterTimes = 0;

    /// How far the children jump.
    float OffsetValue = 0.0f;

    /// The children's kind. Without one they are of the parent's, and count as its next generation.
    std::optional<EnemyNameType> EnemyStatsSo;

    bool UseTheSameEnemy() const { return !EnemyStatsSo; }
    void ReadOwn(Engine::ConfigReader& in) override;
};

struct EnemyAbilitySummonStatsSo final : EnemyAbilityStatsSo {
    struct SummonStats : EnemySpawnStats {
        int Quantity = 0;
        EnemyNameType Enemy{};
        SpawnLocationType SpawnType = SpawnLocationType::Random;

        void Read(Engine::ConfigReader& in);
    };

    std::vector<SummonStats> Enemy;

    void ReadOwn(Engine::ConfigReader& in) override;
};

struct EnemyExplosionStats {
    float DamageMultiplier = 1.0f;
    float Radius = 0.0f;
    EnemyEffectType Effect = EnemyEffectType::YellowExplosion;
    struct CameraShakeStats CameraShakeStats;

    void Read(Engine::ConfigReader& in);
};

struct EnemyAbilityCircleCastStatsSo final : EnemyAbilityStatsSo {
    int Quantity = 0;
    float TimeDelayBetweenCasts = 0.0f;
    float CircleRadius = 0.0f;

    /// Seconds that each circle takes to fill.
    float Time = 0.0f;

    /// How far the circles scatter around the target.
    float RandomOffset = 0.0f;
    bool IsSelfCast = false;
    std::optional<EnemyExplosionStats> ExplosionStats;

    void ReadOwn(Engine::ConfigReader& in) override;
};

struct EnemyAbilityJumpSlamStatsSo final : EnemyAbilityStatsSo {
    int NumberOfJumps = 1;
    float TimeDelayBetweenJumps = 0.0f;

    /// The jump's height.
    float JumpForce = 2.0f;
    float JumpDuration = 1.0f;
    float DamageMultiplier = 1.0f;
    float DamageRadius = 1.0f;
    EnemyEffectType SlamEffect = EnemyEffectType::JumpSlam;
    struct CameraShakeStats CameraShakeStats;

    void ReadOwn(Engine::ConfigReader& in) override;
};

struct EnemyBeamStats {
    float BeamDuration = 1.0f;

    /// From its middle to either edge.
    float BeamWidth = 1.0f;
    float BeamLength = 10.0f;
    float DamageMultiplier = 1.0f;
    ProjectileEnemyColorType ColorType = ProjectileEnemyColorType::Yellow;
    struct CameraShakeStats CameraShakeStats;

    void Read(Engine::ConfigReader& in);
};

struct EnemyChargeStats {
    float ChargeDuration = 2.0f;
    float ChargeSpeed = 5.0f;
    float DamageRadius = 1.0f;
    float DamageMultiplier = 1.0f;

    /// How far ahead of the enemy its bow wave is drawn.
    float EffectOffset = 0.3f;
    float ChargeEffectScale = 1.1f;
    ProjectileEnemyColorType ColorType = ProjectileEnemyColorType::Yellow;
    struct CameraShakeStats CameraShakeStats;

    void Read(Engine::ConfigReader& in);
};

struct EnemyAbilityLineCastStatsSo final : EnemyAbilityStatsSo {
    NESTED_NAMED_ENUM(LineCastType, Player = 0, Random = 5, Spread = 10);

    LineCastType LineType = LineCastType::Player;
    int Quantity = 0;
    float LineWidth = 1.0f;
    float LineLength = 10.0f;

    /// Seconds that each line warns for.
    float Time = 1.0f;
    float TimeDelayBetweenCasts = 0.0f;
    std::optional<EnemyBeamStats> BeamStats;
    std::optional<EnemyChargeStats> ChargeStats;

    void ReadOwn(Engine::ConfigReader& in) override;
};

} // namespace MyScript
