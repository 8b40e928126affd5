/*
 * Reads the small records that several configurations share. Each `Read` fills the fields first
 * and checks them afterwards, so a check sees the values from the file, or the default where an
 * optional key was left out.
 */
#include "game/config/SharedRecords.h"

#include "engine/storage/Config.h"

namespace MyScript {

void DashBaseStats::Read(Engine::ConfigReader& in) {
    in.Required("Distance", Distance);
    in.Required("Duration", Duration);
    in.Required("Cooldown", Cooldown);
    in.Required("GhostingInterval", GhostingInterval);
    in.Required("GhostingTime", GhostingTime);
    // A distance covered in no time has no finite speed.
    in.Check(Duration > 0.0f, "Duration", "must be above 0");
}

void CameraShakeStats::Read(Engine::ConfigReader& in) {
    in.Into(Type);
    // Set by the act of reading, so a file that names the preset `None` still turns this on. Only
    // leaving the key out keeps it false.
    HasCameraShake = true;
}

void EnemyRoomValueStats::Read(Engine::ConfigReader& in) {
    in.Required("NormalRoomValue", NormalRoomValue);
    in.Required("HardRoomValue", HardRoomValue);
    in.Required("ExtremeRoomValue", ExtremeRoomValue);
    in.Required("BossRoomValue", BossRoomValue);
}

void EnemyClassValueStats::Read(Engine::ConfigReader& in) {
    in.Required("LightEnemyValue", LightEnemyValue);
    in.Required("MediumEnemyValue", MediumEnemyValue);
    in.Required("HeavyEnemyValue", HeavyEnemyValue);
    in.Required("SpecialEnemyValue", SpecialEnemyValue);
    in.Required("CommanderEnemyValue", CommanderEnemyValue);
    in.Required("BossEnemyValue", BossEnemyValue);
}

void CharacterBaseStats::Read(Engine::ConfigReader& in) {
    in.Required("MaximumHealth", MaximumHealth);
    in.Required("MovementSpeed", MovementSpeed);
    in.Optional("Armor", Armor);
    in.Check(MaximumHealth >= 1.0f, "MaximumHealth", "must be at least 1");
}

void EnemyBaseStats::Read(Engine::ConfigReader& in) {
    in.Required("Damage", Damage);
    in.Required("AttackSpeed", AttackSpeed);
    in.Required("AttackRange", AttackRange);
    in.Optional("CriticalChance", CriticalChance);
    in.Optional("CriticalDamage", CriticalDamage);
    // The time between attacks is the inverse, 0.5 seconds at a speed of 2, and a speed of 0 has
    // none.
    in.Check(AttackSpeed > 0.0f, "AttackSpeed", "must be above 0");
}

void PowerupStat::Read(Engine::ConfigReader& in) {
    in.Required("Type", Type);
    in.Required("Level", Level);
    // The field's own default of 0 is not a valid level.
    in.Check(Level >= 1, "Level", "must be at least 1");
}

// With every key optional, an empty object is valid and adds nothing.
void PowerupBaseStats::Read(Engine::ConfigReader& in) {
    in.Optional("AdditionalPowerupReRoll", AdditionalPowerupReRoll);
    in.Optional("AdditionalPowerupCount", AdditionalPowerupCount);
    in.Optional("AdditionalPowerupCardOption", AdditionalPowerupCardOption);
    in.Optional("StartingPowerups", StartingPowerups);
    in.Optional("IgnorePowerups", IgnorePowerups);
}

void GameStatsConfiguration::Read(Engine::ConfigReader& in) {
    in.Optional("ArmorCalculationMultiplier", ArmorCalculationMultiplier);
    in.Required("PlayerBaseStats", PlayerBaseStats);
    in.Required("DefaultRevivalTimes", DefaultRevivalTimes);
    in.Required("MinimapIconDefaultSize", MinimapIconDefaultSize);
    in.Required("UIHoldThreshold", UIHoldThreshold);
    in.Required("UIHoldTriggerInterval", UIHoldTriggerInterval);
    // At the default 0.01, 100 armour gives 1 / (1 + 1), half of the hit, and 300 armour gives 3 /
    // 4. A factor of 0 would make armour worthless, and -0.01 would divide by zero at 100 armour.
    in.Check(ArmorCalculationMultiplier > 0.0f, "ArmorCalculationMultiplier", "must be above 0");
    // Without a positive interval no time would pass between two repeats. The threshold has no
    // such check.
    in.Check(UIHoldTriggerInterval > 0.0f, "UIHoldTriggerInterval", "must be above 0");
}

} // namespace MyScript
