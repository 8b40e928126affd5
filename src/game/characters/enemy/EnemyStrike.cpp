/*
 * Deals an enemy's damage to targets on the player's side, directly, in a circle, over time or by
 * projectile. The constructor fixes the damage input once, and Hit resolves it anew against each
 * target; the other direct blows end in Hit. Shoot needs no strike object and hands the same kind
 * of input to a projectile.
 */
#include "game/characters/enemy/EnemyStrike.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/core/GetManager.h"
#include "game/items/projectiles/ProjectileManager.h"
#include "game/stats/damage/DamageManager.h"

namespace MyScript {
namespace {

StatInput InputOf(const Enemy& dealer, float damageMultiplier) {
    const EnemyDamageStats& attack = dealer.EnemyDamage->DamageStats;
    // Only the damage is multiplied here; the attack's other numbers go in as they are.
    return StatInput::FromEnemy(attack, attack.Damage * damageMultiplier);
}

} // namespace

EnemyStrike::EnemyStrike(const Enemy& dealer, float damageMultiplier)
    : _dealer(dealer.GetNode()), _statInput(InputOf(dealer, damageMultiplier)) {}

void EnemyStrike::Hit(Node& target) const {
    auto* damageable = target.Find<IDamageable>();
    if (!damageable) return;
    // Made afresh for each target, since Damage takes it by reference and may change it.
    DamageStats hit =
        DamageManager::GetDamageStats(TargetType::Player, _dealer, &target, _statInput.Against(*damageable));
    damageable->Damage(hit);
}

void EnemyStrike::HitCircle(Vec2 centre, float radius) const {
    std::vector<Engine::Collider*> caught;
    Engine::Physics::OverlapCircle(centre, radius, GetManager::TargetContactFilters(TargetType::Player), caught);
    // Goes by collider, so a node caught with two of them is hit twice.
    for (const Engine::Collider* collider : caught) Hit(collider->GetNode());
}

void EnemyStrike::HitOnceEach(std::span<Engine::Collider* const> touched,
                              std::vector<Ref<Engine::Collider>>& alreadyHit) const {
    for (Engine::Collider* collider : touched) {
        if (Engine::Contains(alreadyHit, collider)) continue;
        // Noted even if Hit then finds nothing to damage, so the collider is not looked at again.
        // The caller owns the list and must clear it before a new blow.
        alreadyHit.emplace_back(collider);
        Hit(collider->GetNode());
    }
}

void EnemyStrike::Shoot(const Enemy& dealer, Node& target, Symbol projectile, float damageMultiplier) {
    // Damage and start position are read at the moment of firing, so later changes to the dealer
    // don't alter this shot.
    ProjectileManager::CreateProjectile(ProjectileManager::GetProjectileStatsSo(projectile),
                                        {.Strike = {TargetType::Player, dealer.GetNode()},
                                         .Position = dealer.ShotTransform->Position(),
                                         .Input = InputOf(dealer, damageMultiplier),
                                         .Target = target});
}

} // namespace MyScript
