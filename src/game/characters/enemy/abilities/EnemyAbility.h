#pragma once

#include "engine/scene/SpawnRef.h"
#include "game/config/enemies/EnemyAbilityVariants.h"
#include "game/core/Interfaces.h"

namespace MyScript {

class EnemyAbilityManager;
class EnemyHazard;

/// One special move, for one life of an enemy. Unless its kind says otherwise, a use switches the brain off and plays
/// the cast clip, whose blow calls `HandleUsingAbility`; the kind then ends the use with `OnAbilityUsed`.
/// Timers and tweens that it owns, routines on its manager and the telegraphs that it keeps all end with it.
class EnemyAbility : public Engine::Object, public IAbility {
public:
    enum class State { Inactive = 0, Cooldown = 5, Ready = 10, Active = 15 };

    EnemyAbility(const EnemyAbilityStatsSo& statsSo, Enemy& enemy);

    bool CanUseAbility() override;
    void UseAbility() override;
    void Update() override;

    virtual void SubscribeEvent();

    /// A `UseOnDeath` ability acts first. Both leave it `Inactive` for good.
    void OnDeath();
    void Cancel();

    float GetAbilityCooldown() const;

    const EnemyAbilityStatsSo& StatsSo;
    const std::string AbilityID;
    State AbilityState = State::Cooldown;
    int CastTimes = 0;

    /// Seconds left. It is loaded when the ability turns `Ready`, and runs down after the next use.
    float Cooldown = 0.0f;

protected:
    virtual void HandleUsingAbility() = 0;
    virtual void OnAbilityUsed();
    virtual void OnAttackAnimationHit() { HandleUsingAbility(); }
    virtual void OnAttackAnimationDone() {}

    /// Undoes whatever the kind may have left half done.
    virtual void OnCancelled() {}

    bool IsInUse() const;
    void MarkInUse();

    /// Calls the handler only during this ability's own uses.
    template <class Self>
    void WhileInUse(Engine::Signal<>& signal, void (Self::*handler)()) {
        signal.Connect(*this, [this, handler] {
            if (IsInUse()) (static_cast<Self*>(this)->*handler)();
        });
    }

    void Keep(EnemyHazard& telegraph);
    Vec2 SpawnPosition(SpawnLocationType type) const;

    Enemy& _enemy;
    EnemyAbilityManager& _manager;

private:
    std::vector<Engine::SpawnRef<EnemyHazard>> _telegraphs;
};

/// An ability that has its configuration as its own variant.
template <class Stats>
class EnemyAbilityOf : public EnemyAbility {
public:
    EnemyAbilityOf(const EnemyAbilityStatsSo& statsSo, Enemy& enemy)
        : EnemyAbility(statsSo, enemy), _stats(dynamic_cast<const Stats&>(statsSo)) {}

protected:
    const Stats& _stats;
};

} // namespace MyScript
