/*
 * Fills the status effect records from a config object. Each timed kind runs the shared base
 * reader for the duration and the optional look, then reads its own keys from the same object, so
 * the two sets of keys sit side by side. The outer record takes every effect as optional.
 */
#include "game/config/characters/StatusEffectStats.h"

#include "engine/storage/Config.h"

namespace MyScript {

void TimedEffectStats::Read(Engine::ConfigReader& in) {
    in.Required("Duration", Duration);
    in.Optional("Effect", Effect);
}

void StunStatusEffectStats::Read(Engine::ConfigReader& in) {
    // The base name must be spelled out, since this `Read` hides the inherited one and a plain
    // call would recurse without end.
    TimedEffectStats::Read(in);
    in.Required("Chance", Chance);
}

void SlowMovementSpeedStatusEffectStats::Read(Engine::ConfigReader& in) {
    TimedEffectStats::Read(in);
    in.Required("Chance", Chance);
    in.Required("MovementSpeedPercentage", MovementSpeedPercentage);
}

void SlowAttackSpeedStatusEffectStats::Read(Engine::ConfigReader& in) {
    TimedEffectStats::Read(in);
    in.Required("Chance", Chance);
    in.Required("AttackSpeedPercentage", AttackSpeedPercentage);
}

void DamageOvertimeStatusEffectStats::Read(Engine::ConfigReader& in) {
    TimedEffectStats::Read(in);
    in.Required("Damage", Damage);
    in.Required("Interval", Interval);
}

void StatusEffectStats::Read(Engine::ConfigReader& in) {
    in.Optional("Stun", Stun);
    in.Optional("SlowMovementSpeed", SlowMovementSpeed);
    in.Optional("SlowAttackSpeed", SlowAttackSpeed);
    in.Optional("DamageOvertime", DamageOvertime);
    in.Optional("Invulnerable", Invulnerable);
}

} // namespace MyScript
