/*
 * Reads the part of an ability's entry that belongs to its own variant, along with the records
 * nested in it: spawns, explosions, beams and charges. A key read with `Optional` leaves the
 * header's default in place when it is absent, while sizes and counts that must be real go through
 * `RequirePositive`. Order matters where one value supplies another's default: the size of a
 * circle or a line is first taken from the area that is hit, and its own key is read after that.
 * The common fields have to be filled before `ReadOwn` runs, because the splitter checks one of
 * them.
 */
#include "game/config/enemies/EnemyAbilityVariants.h"

#include "engine/storage/Config.h"

namespace MyScript {
namespace {

// Serves whole numbers and fractions alike. Several of these fields start at 0 in the header, so a
// left-out key must fail and not fall back to that default.
template <class Number>
void RequirePositive(Engine::ConfigReader& in, std::string_view key, Number& out) {
    in.Required(key, out);
    in.Check(out > 0, key, "must be above 0");
}

/// A hit of exactly 0 would be read as the enemy's full damage.
void ReadDamageMultiplier(Engine::ConfigReader& in, float& out) {
    // Leaving the key out passes the check, because each caller's field starts at 1.
    in.Optional("DamageMultiplier", out);
    in.Check(out > 0.0f, "DamageMultiplier", "must be above 0");
}

} // namespace

void EnemySpawnStats::Read(Engine::ConfigReader& in) {
    // The field starts as true, which suits a wave. It is cleared before its key is read, since
    // clearing it afterwards would discard what the file says.
    ShouldGiveReward = false;
    RequirePositive(in, "StatsMultiplier", StatsMultiplier);
    in.Optional("ShouldGiveReward", ShouldGiveReward);
    in.Optional("ShouldGiveItemReward", ShouldGiveItemReward);
    in.Optional("ExperienceRewardMultiplier", ExperienceRewardMultiplier);
    in.Optional("CurrencyRewardMultiplier", CurrencyRewardMultiplier);
}

void EnemyAbilityTeleportStatsSo::ReadOwn(Engine::ConfigReader& in) {
    in.Optional("CanTakeDamageDuringTeleport", CanTakeDamageDuringTeleport);
    in.Optional("TeleportationType", TeleportationType);
}

void EnemyAbilityProjectileStatsSo::ReadOwn(Engine::ConfigReader& in) {
    ReadDamageMultiplier(in, DamageMultiplier);
    in.Required("ProjectileStatsSo", ProjectileStatsSo);
}

void EnemyAbilityDashStatsSo::ReadOwn(Engine::ConfigReader& in) {
    in.Required("DashStats", DashStats);
}

void EnemyAbilitySuicideStatsSo::ReadOwn(Engine::ConfigReader& in) {
    ReadDamageMultiplier(in, DamageMultiplier);
    RequirePositive(in, "Radius", Radius);
    in.Optional("Time", Time);
    in.Optional("DetonateEffect", DetonateEffect);
    in.Optional("MovementSpeedMultiplier", MovementSpeedMultiplier);
    in.Optional("ShouldSetAttackRange", ShouldSetAttackRange);
    in.Optional("AttackRange", AttackRange);
    in.Optional("CameraShakeStats", CameraShakeStats);
}

void EnemyAbilitySplitterStatsSo::ReadOwn(Engine::ConfigReader& in) {
    // The spawn fields are inherited, so they stand in the ability's own entry and not in a nested
    // record.
    EnemySpawnStats::Read(in);
    RequirePositive(in, "NumberOfSplitters", NumberOfSplitters);
    RequirePositive(in, "SplitterTimes", SplitterTimes);
    in.Optional("OffsetValue", OffsetValue);
    in.Optional("EnemyStatsSo", EnemyStatsSo);
    // `EnemySpawnStats::Read` does not read the scale, so it is read here for a splitter's
    // children. A summon's entry keeps the default of 1.
    in.Optional("ScaleMultiplier", ScaleMultiplier);
    in.Check(ScaleMultiplier > 0.0f, "ScaleMultiplier", "must be above 0");
    // `UseOnDeath` is a common field, so this tests a value that was set before `ReadOwn` was
    // called.
    in.Check(UseOnDeath, "UseOnDeath", "must be set for a splitter");
}

void EnemyAbilitySummonStatsSo::SummonStats::Read(Engine::ConfigReader& in) {
    EnemySpawnStats::Read(in);
    RequirePositive(in, "Quantity", Quantity);
    in.Required("Enemy", Enemy);
    in.Optional("SpawnType", SpawnType);
}

void EnemyAbilitySummonStatsSo::ReadOwn(Engine::ConfigReader& in) {
    // This "Enemy" is the list of summons. Inside each of its elements, "Enemy" is the kind to
    // spawn.
    in.Required("Enemy", Enemy);
}

void EnemyExplosionStats::Read(Engine::ConfigReader& in) {
    ReadDamageMultiplier(in, DamageMultiplier);
    RequirePositive(in, "Radius", Radius);
    in.Optional("Effect", Effect);
    in.Optional("CameraShakeStats", CameraShakeStats);
}

void EnemyAbilityCircleCastStatsSo::ReadOwn(Engine::ConfigReader& in) {
    RequirePositive(in, "Quantity", Quantity);
    in.Required("Time", Time);
    in.Optional("TimeDelayBetweenCasts", TimeDelayBetweenCasts);
    in.Optional("RandomOffset", RandomOffset);
    in.Optional("IsSelfCast", IsSelfCast);
    // The circle takes the blast's size unless the file gives one: a blast with a Radius of 2.5
    // makes `CircleRadius` 2.5, and a "CircleRadius" of 3 then replaces it. With neither key it
    // stays 0.
    if (in.Optional("ExplosionStats", ExplosionStats)) CircleRadius = ExplosionStats->Radius;
    in.Optional("CircleRadius", CircleRadius);
}

void EnemyAbilityJumpSlamStatsSo::ReadOwn(Engine::ConfigReader& in) {
    ReadDamageMultiplier(in, DamageMultiplier);
    RequirePositive(in, "DamageRadius", DamageRadius);
    in.Optional("NumberOfJumps", NumberOfJumps);
    in.Optional("TimeDelayBetweenJumps", TimeDelayBetweenJumps);
    in.Optional("JumpForce", JumpForce);
    in.Optional("JumpDuration", JumpDuration);
    in.Optional("SlamEffect", SlamEffect);
    in.Optional("CameraShakeStats", CameraShakeStats);
}

void EnemyBeamStats::Read(Engine::ConfigReader& in) {
    ReadDamageMultiplier(in, DamageMultiplier);
    RequirePositive(in, "BeamDuration", BeamDuration);
    RequirePositive(in, "BeamWidth", BeamWidth);
    in.Optional("BeamLength", BeamLength);
    in.Optional("ColorType", ColorType);
    in.Optional("CameraShakeStats", CameraShakeStats);
}

void EnemyChargeStats::Read(Engine::ConfigReader& in) {
    ReadDamageMultiplier(in, DamageMultiplier);
    RequirePositive(in, "ChargeDuration", ChargeDuration);
    RequirePositive(in, "ChargeSpeed", ChargeSpeed);
    RequirePositive(in, "DamageRadius", DamageRadius);
    in.Optional("EffectOffset", EffectOffset);
    in.Optional("ChargeEffectScale", ChargeEffectScale);
    in.Optional("ColorType", ColorType);
    in.Optional("CameraShakeStats", CameraShakeStats);
}

void EnemyAbilityLineCastStatsSo::ReadOwn(Engine::ConfigReader& in) {
    RequirePositive(in, "Quantity", Quantity);
    in.Optional("LineType", LineType);
    in.Optional("Time", Time);
    in.Optional("TimeDelayBetweenCasts", TimeDelayBetweenCasts);
    // A charge hits `DamageRadius` to either side of its path, and travels its speed times its
    // duration. With a radius of 1, a speed of 5 and a duration of 2, the line is 2 wide and 10
    // long.
    if (in.Optional("ChargeStats", ChargeStats)) {
        LineWidth = 2.0f * ChargeStats->DamageRadius;
        LineLength = ChargeStats->ChargeSpeed * ChargeStats->ChargeDuration;
    }
    if (in.Optional("BeamStats", BeamStats)) {
        LineWidth = 2.0f * BeamStats->BeamWidth;
        LineLength = BeamStats->BeamLength;
    }
    // Read last, so that explicit sizes win over the derived ones. With no charge or beam either,
    // the header's 1 by 10 stands.
    in.Optional("LineWidth", LineWidth);
    in.Optional("LineLength", LineLength);
}

} // namespace MyScript
