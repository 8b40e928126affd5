#pragma once

#include "engine/scene/Node.h"
#include "game/config/characters/StatusEffectStats.h"

namespace MyScript {

class MyStatusEffect;

/// What every kind of status effect is made from.
struct StatusEffectBuilder {
    MyStatusEffect& Host;
    float Duration = 0.0f;
    Node* Caster = nullptr;
    StatusEffectVisual Effect;
};

/// A timed condition on a character. Its host lists it, counts it down and keeps it alive; effects of one kind stack,
/// each with its own time.
class BaseStatusEffect : public std::enable_shared_from_this<BaseStatusEffect> {
public:
    virtual ~BaseStatusEffect() = default;

    const StatusEffectType Type;
    const float Duration;

    float RemainingDuration() const { return _remainingDuration; }

    /// Removes the effect when no time is left.
    void SetRemainingDuration(float seconds);

    /// Shows the effect and lets it act, once it is listed.
    void Begin();
    void CountDown(float deltaTime);

    /// Unlists it, hides it and undoes what it did. Harmless when it has been removed already.
    void RemoveEffect();

protected:
    BaseStatusEffect(StatusEffectType type, EffectType defaultVisual, const StatusEffectBuilder& builder);

    virtual void ApplyEffect() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void UndoEffect() {}

    MyStatusEffect& _host;
    Ref<Node> _caster;

private:
    void CreateEffect();

    EffectType _visualType;
    Ref<Node> _visual;
    float _remainingDuration;
    bool _isRemoved = false;
};

} // namespace MyScript
