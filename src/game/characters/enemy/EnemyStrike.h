#pragma once

#include "engine/scene/Node.h"
#include "game/stats/damage/StatInput.h"

namespace MyScript {

/// A blow of an enemy at the hero. It keeps the numbers that it was made with, so it may outlive its dealer.
class EnemyStrike {
public:
    EnemyStrike() = default;
    explicit EnemyStrike(const Enemy& dealer, float damageMultiplier = 1.0f);

    /// Passes over what cannot be damaged.
    void Hit(Node& target) const;
    void HitCircle(Vec2 centre, float radius) const;

    /// For a blow that lasts: it passes over those in `alreadyHit`, and adds the others.
    void HitOnceEach(std::span<Engine::Collider* const> touched, std::vector<Ref<Engine::Collider>>& alreadyHit) const;

    /// Sends the blow from the dealer's shot point, on a projectile.
    static void Shoot(const Enemy& dealer, Node& target, Symbol projectile, float damageMultiplier = 1.0f);

private:
    Ref<Node> _dealer;
    StatInput _statInput;
};

} // namespace MyScript
