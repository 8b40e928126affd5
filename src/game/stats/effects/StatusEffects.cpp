/*
 * Gives each kind of status effect its action. A stun drives the carrier's stun component, and the
 * slows only ask the host to update itself. Damage over time gathers frame time and hands finished
 * hits straight to the carrier, without going through DamageManager.
 */
#include "game/stats/effects/StatusEffects.h"

#include "engine/actors/CharacterStun.h"
#include "engine/scene/Time.h"
#include "game/characters/MyCharacter.h"
#include "game/characters/MyStatusEffect.h"
#include "game/core/Interfaces.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/stats/damage/DamageManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {

void StunStatusEffect::ApplyEffect() {
    _host.GetNode().Get<Engine::CharacterStun>().StunFor(RemainingDuration());
}

void StunStatusEffect::UndoEffect() {
    _host.GetNode().Get<Engine::CharacterStun>().ExitStun();
}

void SlowMovementSpeedStatusEffect::ApplyEffect() {
    // Serves for the start and the end alike: the effect is already listed when it is applied and
    // already unlisted when it is undone.
    _host.UpdateSlowMovementSpeedStatusEffect();
}

void SlowAttackSpeedStatusEffect::ApplyEffect() {
    _host.UpdateSlowAttackSpeedStatusEffect();
}

float DamageOvertimeStatusEffect::HandlePyromancerProgression(float damage) {
    if (CharacterSelectionManager::CurrentSelectedCharacter() != CharacterType::Pyromancer) return damage;
    // The sum is a percentage: with 20, a damage of 10 becomes 12.
    const float bonus = CharacterProgressionManager::SumMilestones(
        CharacterType::Pyromancer, CharacterProgressionCustomType::PyromancerWeaponExtraBurnDamage, {5, 20});
    return AddPercentage(damage, bonus);
}

void DamageOvertimeStatusEffect::Update(float deltaTime) {
    IntervalCounter += deltaTime;
    // Added frame times can fall a hair short of the interval. Without the tolerance such a tick
    // would slip to the next frame.
    if (IntervalCounter < Interval - Engine::Time::Tolerance) return;
    // Subtracted, not zeroed, so that the surplus counts towards the next tick: at an interval of
    // 0.5, a counter of 0.52 leaves 0.02.
    IntervalCounter -= Interval;
    DealTick();
}

void DamageOvertimeStatusEffect::DealTick() {
    float finalDamage = Damage;
    // The hero's bonuses count only against enemies. A damage of 10 with a 20 percent burn bonus
    // and a run-wide 0.25 gives 12, then 15.
    if (TargetType == TargetType::Enemy) {
        finalDamage = HandlePyromancerProgression(Damage);

        // Unlike the other run-wide bonuses, this one is a fraction: 0.25 adds a quarter.
        finalDamage += finalDamage * OtherBuffStats::Get(OtherBuffStatType::DamageOvertimeDamage);
    }
    // The kind of damage and the critical flag keep their defaults, so a tick counts as a normal,
    // uncritical hit.
    DamageStats tick{.InitialDamage = Damage,
                     .FinalDamage = finalDamage,
                     .DealerLifeSteal = DealerLifeSteal,
                     .TargetType = TargetType,
                     .DealerTransform = _caster,
                     .TargetTransform = &_host.GetNode()};
    _host.Carrier().IDamageable->Damage(tick);
}

} // namespace MyScript
