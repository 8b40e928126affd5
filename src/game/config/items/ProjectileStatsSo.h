#pragma once

#include "engine/base/Color.h"
#include "game/config/SharedRecords.h"

namespace MyScript {

/// How one sort of shot looks: an entry of config/items/projectile-visuals.json.
struct ProjectileVisualSo {
    /// Points right.
    Sprite Image;
    /// Of its tail, its muzzle and its impact.
    Engine::Color Color;
    /// The drawing's width and the radius that hits, both at scale 1.
    float Size = 1.0f;
    float Radius = 0.2f;
    /// Degrees a second.
    float Spin = 0.0f;
    /// What it sheds along a ribbon. With none it has a plain tail, which is cheap enough for a hail of shots.
    Sprite Motes;
    bool HasMuzzle = true;
    bool HasImpact = true;

    void Read(Engine::ConfigReader& in);
};

struct ProjectileBaseStats {
    ProjectileType Type = ProjectileType::None;
    int ProjectileCount = 1;
    float MovementSpeed = 7.0f;
    float LifeTime = 5.0f;

    void Read(Engine::ConfigReader& in);
};

/// An enemy's shot names a `VisualType` and a `ColorType`, and any other its `VisualSo`.
struct ProjectileVisualStats {
    static constexpr float DefaultEnemyProjectileScale = 0.7f;

    bool IsEnemyProjectile = false;
    float MuzzleEffectScale = 1.0f;
    float ProjectileEffectScale = 1.0f;
    float ImpactEffectScale = 1.0f;
    /// For an enemy's shot, its type and then its colour: "ChaseBlue".
    Symbol VisualSo;

    float ProjectileScale() const {
        return ProjectileEffectScale * (IsEnemyProjectile ? DefaultEnemyProjectileScale : 1.0f);
    }
    float MuzzleScale() const { return IsEnemyProjectile ? ProjectileEffectScale : MuzzleEffectScale; }
    float ImpactScale() const { return IsEnemyProjectile ? ProjectileEffectScale : ImpactEffectScale; }

    void Read(Engine::ConfigReader& in);
};

struct ProjectileOptionalStats {
    /// The angle between two neighbours of a fan.
    float ProjectileOffsetDegree = 0.0f;
    float TimeDelaySetDirection = 0.25f;
    /// Degrees a second.
    float RotationSpeed = 90.0f;
    struct CameraShakeStats CameraShakeStats;

    void Read(Engine::ConfigReader& in);
};

/// A volley: an entry of config/items/projectiles.json.
struct ProjectileStatsSo {
    ProjectileBaseStats BaseStats;
    ProjectileVisualStats VisualStats;
    /// The walls that each shot comes back from, and the targets that it passes through.
    int BounceTimes = 0;
    int PierceTimes = 0;
    ProjectileOptionalStats OptionalStats;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
