/*
 * StartFilling resets the state, Update fills and fades in, and after Kill the same Update fades
 * out until the node is despawned.
 */
#include "game/characters/enemy/abilities/Telegraph.h"

#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace MyScript {
namespace {

constexpr float FadeInSeconds = 0.1f;
constexpr float FadeOutSeconds = 0.25f;
// Twice FadeOutSeconds, which leaves the fade time to finish.
constexpr float DespawnDelay = 0.5f;

} // namespace

void Telegraph::Kill() {
    if (std::exchange(_isDead, true)) return;
    _onCompleted = nullptr;
    Engine::Pool::Despawn(GetNode(), DespawnDelay);
}

void Telegraph::StartFilling(float seconds, std::function<void()> onCompleted) {
    _castingTime = seconds;
    _castingTimeCounter = 0.0f;
    _opacity = 0.0f;
    _isDead = false;
    _onCompleted = std::move(onCompleted);
    Show(0.0f, 0.0f);
}

void Telegraph::Update() {
    const float delta = Engine::Time::Delta();
    if (delta <= 0.0f) return;

    if (!_isDead) _castingTimeCounter += delta;
    const bool isFull = _castingTimeCounter >= _castingTime - Engine::Time::Tolerance;
    _opacity = Engine::Clamp01(_opacity + (_isDead ? -delta / FadeOutSeconds : delta / FadeInSeconds));
    // The test for full comes first, so a casting time of 0 is never divided by.
    Show(isFull ? 1.0f : _castingTimeCounter / _castingTime, _opacity);
    if (_isDead || !isFull) return;

    // Moved out first because Kill clears the member. As Kill runs before the callback, a callback
    // that kills the telegraph again changes nothing.
    const auto onCompleted = std::move(_onCompleted);
    Kill();
    if (onCompleted) onCompleted();
}

} // namespace MyScript
