/*
 * Carries a timed effect from Begin, which spawns its visual and applies it, through CountDown to
 * RemoveEffect, which takes both back.
 */
#include "game/stats/effects/BaseStatusEffect.h"

#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "game/characters/MyStatusEffect.h"
#include "game/core/effects/EffectManager.h"

namespace MyScript {

BaseStatusEffect::BaseStatusEffect(StatusEffectType type, EffectType defaultVisual, const StatusEffectBuilder& builder)
    : Type(type),
      Duration(builder.Duration),
      _host(builder.Host),
      _caster(builder.Caster),
      _visualType(builder.Effect.value_or(defaultVisual)),
      _remainingDuration(builder.Duration) {}

void BaseStatusEffect::SetRemainingDuration(float seconds) {
    _remainingDuration = seconds;
    if (seconds <= Engine::Time::Tolerance) RemoveEffect();
}

void BaseStatusEffect::Begin() {
    CreateEffect();
    ApplyEffect();
}

void BaseStatusEffect::CountDown(float deltaTime) {
    // The effect may have been removed earlier in the same frame.
    if (_isRemoved) return;
    // Acts before the time is taken off, so an effect still gets its update in the frame in which
    // it runs out.
    Update(deltaTime);
    SetRemainingDuration(_remainingDuration - deltaTime);
}

void BaseStatusEffect::RemoveEffect() {
    // The flag is set before anything else, so a removal set off by the undo below returns here.
    if (std::exchange(_isRemoved, true)) return;

    // The list may be all that keeps this effect alive.
    const auto self = shared_from_this();
    // Unlisted before the undo, so that a host working out its slows anew no longer finds this
    // one.
    _host.Unlist(*this);
    UndoEffect();
    if (_visual) Engine::Pool::Despawn(*_visual);
}

void BaseStatusEffect::CreateEffect() {
    _visual = Engine::Pool::Spawn(EffectManager::GetterEffect(_visualType), *_host.EffectContainers.At(Type));
}

} // namespace MyScript
