/*
 * Reads a volley from its nested records, and separately the looks that shots refer to by name.
 * The volley's visual part decides whether the shot is an enemy's, which changes both the keys it
 * needs and how its scales are worked out.
 */
#include "game/config/items/ProjectileStatsSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

void ProjectileVisualSo::Read(Engine::ConfigReader& in) {
    in.Required("Image", Image);
    in.Required("Color", Color);
    in.Optional("Size", Size);
    in.Required("Radius", Radius);
    in.Optional("Spin", Spin);
    in.Optional("Motes", Motes);
    in.Optional("HasMuzzle", HasMuzzle);
    in.Optional("HasImpact", HasImpact);
    in.Check(Radius > 0.0f, "Radius", "must be above 0");
}

void ProjectileBaseStats::Read(Engine::ConfigReader& in) {
    in.Required("Type", Type);
    in.Optional("ProjectileCount", ProjectileCount);
    in.Optional("MovementSpeed", MovementSpeed);
    in.Optional("LifeTime", LifeTime);
    // The defaults of 7 and 5 pass these checks, so only a value from the file can fail them.
    in.Check(MovementSpeed > 0.0f, "MovementSpeed", "must be above 0");
    in.Check(LifeTime > 0.0f, "LifeTime", "must be above 0");
}

void ProjectileVisualStats::Read(Engine::ConfigReader& in) {
    in.Optional("ProjectileEffectScale", ProjectileEffectScale);
    // The presence of "VisualSo" alone makes the choice; no key says that a shot is an enemy's.
    // The early return keeps the muzzle and impact scales to other shots, as an enemy's shot uses
    // `ProjectileEffectScale` for both.
    IsEnemyProjectile = !in.Optional("VisualSo", VisualSo);
    if (!IsEnemyProjectile) {
        in.Optional("MuzzleEffectScale", MuzzleEffectScale);
        in.Optional("ImpactEffectScale", ImpactEffectScale);
        return;
    }

    // Kept in locals because only the joined name is stored.
    ProjectileEnemyVisualType visualType{};
    ProjectileEnemyColorType colorType{};
    in.Required("VisualType", visualType);
    in.Required("ColorType", colorType);
    VisualSo = Symbol(fmt::format("{}{}", visualType, colorType));
}

void ProjectileOptionalStats::Read(Engine::ConfigReader& in) {
    in.Optional("ProjectileOffsetDegree", ProjectileOffsetDegree);
    in.Optional("TimeDelaySetDirection", TimeDelaySetDirection);
    in.Optional("RotationSpeed", RotationSpeed);
    in.Optional("CameraShakeStats", CameraShakeStats);
    in.Check(RotationSpeed >= 0.0f, "RotationSpeed", "must not be negative");
}

void ProjectileStatsSo::Read(Engine::ConfigReader& in) {
    in.Required("BaseStats", BaseStats);
    in.Required("VisualStats", VisualStats);
    in.Optional("BounceTimes", BounceTimes);
    in.Optional("PierceTimes", PierceTimes);
    in.Optional("OptionalStats", OptionalStats);
}

} // namespace MyScript
