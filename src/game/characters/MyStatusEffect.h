#pragma once

#include "engine/base/Signal.h"
#include "game/stats/effects/StatusEffects.h"

namespace MyScript {

class MyCharacter;

/// Lists a character's status effects and counts them down in game time. Death, set-up and pooling all remove them,
/// and the dead take no new ones. An effect without any duration is never listed.
class MyStatusEffect : public Engine::Component {
public:
    template <class Effect>
    using List = std::vector<std::shared_ptr<Effect>>;

    // Oldest first.
    List<StunStatusEffect> StunStatusEffects;
    List<SlowMovementSpeedStatusEffect> SlowMovementSpeedStatusEffects;
    List<DamageOvertimeStatusEffect> DamageOvertimeStatusEffects;
    List<SlowAttackSpeedStatusEffect> SlowAttackSpeedStatusEffects;
    List<InvulnerableStatusEffect> InvulnerableStatusEffects;

    /// Where each kind's visuals go.
    FlatMap<StatusEffectType, Node*> EffectContainers;

    /// The attack-speed slows have changed, so a basic attack should work out its speed again.
    Engine::Signal<> OnSlowAttackSpeedChanged;

    /// Rolls and applies what a hit leaves behind. With `itemStats`, damage over time is a percentage of its damage.
    void AddStatusEffects(const StatusEffectStats& stats, const ItemStats* itemStats, float dealerLifeSteal = 0.0f);

    virtual void AddStunStatusEffect(float duration, Node* caster, StatusEffectVisual effect = {});
    void AddInvulnerableStatusEffect(float duration, Node* caster, StatusEffectVisual effect = {});
    void AddSlowMovementSpeedStatusEffect(float duration, Node* caster, float movementSpeedPercentage,
                                          StatusEffectVisual effect = {});
    void AddSlowAttackSpeedStatusEffect(float duration, Node* caster, float attackSpeedPercentage,
                                        StatusEffectVisual effect = {});
    void AddDamageOvertimeStatusEffect(float duration, Node* caster, float damage, float interval,
                                       float dealerLifeSteal, TargetType targetType, StatusEffectVisual effect = {});
    void RemoveAllEffects();

    // The sums of the listed slows.
    float SlowMovementSpeedPercentage() const;
    float SlowAttackSpeedPercentage() const;

    void UpdateSlowMovementSpeedStatusEffect();
    void UpdateSlowAttackSpeedStatusEffect() { OnSlowAttackSpeedChanged.Emit(); }

    MyCharacter& Carrier() const { return *_myCharacter; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { RemoveAllEffects(); }

private:
    friend class BaseStatusEffect;

    template <class Effect, class... Values>
    void Add(List<Effect>& list, const StatusEffectBuilder& builder, Values... values);

    template <class Effect>
    void CountDown(const List<Effect>& list);

    void Unlist(const BaseStatusEffect& effect);

    MyCharacter* _myCharacter = nullptr;
    List<BaseStatusEffect> _walked;
};

} // namespace MyScript
