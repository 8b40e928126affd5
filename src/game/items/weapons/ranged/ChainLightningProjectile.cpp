/*
 * Runs one bolt as a routine: hit an enemy, wait, search again from there, until the hops run out
 * or no living target is found, and then go back to the pool. The damage, the last position and
 * the list of enemies hit carry over from hop to hop. A hop may also fork a side bolt, which
 * leaves that state alone.
 */
#include "game/items/weapons/ranged/ChainLightningProjectile.h"

#include "engine/base/Random.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {

void ChainLightningProjectile::Initialization(const WeaponStrike& strike, float initialDamage, Node& target) {
    _strike = strike;
    _damage = initialDamage;
    _previousPosition = GetNode().Position();
    // A pooled bolt may still hold the enemies of its last flight. The routine reads all of this
    // state, so it starts last.
    _previousTargets.clear();
    StartRoutine(Chain(target));
}

void ChainLightningProjectile::Remove() {
    Engine::Pool::Despawn(*this);
}

Engine::Routine ChainLightningProjectile::Chain(Ref<Node> target) {
    constexpr float HopSeconds = 0.05f;
    int chainCountLeft = Engine::RoundToInt(_strike.Stat(WeaponSpecialStatType::LightningBookTarget));
    while (target) {
        const auto victim = Victim::Of(*target, _strike.TargetType);
        if (!victim || victim->Damageable.IsDead()) break;
        Hop(*victim);
        co_await Engine::WaitSeconds(HopSeconds);
        // A count of 3 searches after the first and second hops and stops after the third. The
        // first hop happens even at a count of 0.
        target = --chainCountLeft > 0 ? FindNextTarget(_previousTargets) : nullptr;
    }
    Remove();
}

void ChainLightningProjectile::Hop(const Victim& victim) {
    const bool isFirst = _previousTargets.empty();
    ShowArc(isFirst ? _previousPosition : _previousPosition + EffectManager::Chest, victim);
    HandlePowerupGreaterLightningBook(victim);
    // The loss compounds and spares the first enemy: 100 at a reduction of 20 gives 100, 80, 64.
    if (!isFirst) _damage -= _damage * _strike.Stat(WeaponSpecialStatType::LightningBookDamageReduction) / 100.0f;

    _strike.Hit(victim, _damage);
    _strike.KnockBackEnemy(victim);
    _strike.ApplyEffect(victim);
    _previousPosition = victim.Body.Position();
    _previousTargets.emplace_back(victim.Body);
}

void ChainLightningProjectile::HandlePowerupGreaterLightningBook(const Victim& victim) const {
    constexpr PowerupType Greater = PowerupType::GreaterLightningBook;
    if (!PowerupManager::IsPowerupAvailable(Greater)) return;
    if (Engine::Random::Shared().Value() >= PowerupManager::GetCustomPowerupStatValue(Greater, 0)) return;

    // Only the present victim is ruled out, and the side hit is not recorded, so the main bolt may
    // still choose that enemy later.
    Node* other = FindNextTarget(std::array{Ref<Node>(victim.Body)});
    const auto side = other ? Victim::Of(*other, _strike.TargetType) : std::nullopt;
    if (!side) return;
    ShowArc(victim.Body.Position() + EffectManager::Chest, *side);
    _strike.Hit(*side, PowerupManager::GetCustomPowerupStatValue(Greater, 1) * _damage / 100.0f);
}

Node* ChainLightningProjectile::FindNextTarget(std::span<const Ref<Node>> ignored) const {
    return GetManager::GetTarget(_previousPosition, _strike.Stat(WeaponSpecialStatType::LightningBookRangePerTarget),
                                 _strike.TargetType, ignored, true, false);
}

void ChainLightningProjectile::ShowArc(Vec2 from, const Victim& to) const {
    EffectManager::CreateLightning(from, to.Body.Position() + EffectManager::Chest, _strike.Definition().EffectColor);
}

} // namespace MyScript
