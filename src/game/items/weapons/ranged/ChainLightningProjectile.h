#pragma once

#include "game/items/weapons/WeaponStrike.h"

namespace MyScript {

/// A bolt on its way. It strikes each enemy at most once, every one less hard than the one before.
class ChainLightningProjectile final : public Engine::Component {
public:
    /// It starts from where it stands.
    void Initialization(const WeaponStrike& strike, float initialDamage, Node& target);
    void Remove();

private:
    Engine::Routine Chain(Ref<Node> target);
    void Hop(const Victim& victim);
    /// Sometimes a side bolt forks off to another enemy.
    void HandlePowerupGreaterLightningBook(const Victim& victim) const;

    Node* FindNextTarget(std::span<const Ref<Node>> ignored) const;
    void ShowArc(Vec2 from, const Victim& to) const;

    WeaponStrike _strike;
    float _damage = 0.0f;
    /// Where the next search starts from.
    Vec2 _previousPosition;
    std::vector<Ref<Node>> _previousTargets;
};

} // namespace MyScript
