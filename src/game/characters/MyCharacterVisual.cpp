/*
 * Controls how visible a character is and how it fades after death. `ToggleVisual` keeps the
 * collider, pause, bar, targeting and alpha in step, while the death and revival signals of the
 * health start and stop the fades.
 */
#include "game/characters/MyCharacterVisual.h"

#include "engine/actors/HealthBar.h"
#include "engine/actors/SpriteFeedback.h"
#include "engine/physics/Collider.h"
#include "game/characters/MyCharacter.h"
#include "game/characters/MyCharacterHealth.h"

namespace MyScript {
namespace {

constexpr float DeathFadeSeconds = 2.0f;
constexpr Engine::Color Faded = Engine::Palette::White.WithAlpha(0.0f);

/// A shadow is always half as solid as what casts it.
constexpr float ShadowAlpha = 0.5f;

float AlphaOf(VisualType type) {
    switch (type) {
        case VisualType::Invisible: return 0.0f;
        case VisualType::Transparent: return 0.4f;
        case VisualType::Visible: break;
    }
    return 1.0f;
}

} // namespace

void MyCharacterVisual::Initialization(const CharacterStatsSo& characterStatsSo) {
    _hasDeathAnimation = characterStatsSo.HasDeathAnimation;
    ToggleVisual(VisualType::Visible);
}

void MyCharacterVisual::ToggleVisual(VisualType type) {
    const bool isVisible = type == VisualType::Visible;
    MyCharacterHealth& health = _myCharacter->GetMyCharacterHealth();

    // A corpse can be visible, but it must not be hit again.
    _myCharacter->HitCollider->SetEnabled(isVisible && !health.IsDead());
    _myCharacter->TogglePause(!isVisible);
    if (isVisible) {
        health.UpdateHealthBar(true);
    } else if (_myCharacter->HealthBar) {
        _myCharacter->HealthBar->ShowBar(false);
    }
    health.SetCanTarget(isVisible);
    _myCharacter->MainSprite->Tint.A = AlphaOf(type);
    // A transparent character has alpha 0.4, and its shadow 0.2.
    ShadowSpriteRenderer->Tint.A = AlphaOf(type) * ShadowAlpha;
}

void MyCharacterVisual::OnDeathAnimationDone() {
    if (ShouldDespawn) Despawn();
}

void MyCharacterVisual::OnCreate() {
    _myCharacter = &GetNode().Get<MyCharacter>();
    _myCharacter->GetMyCharacterHealth().OnDeath.Connect(*this, &MyCharacterVisual::OnDeath);
    _myCharacter->GetMyCharacterHealth().OnRevive.Connect(*this, &MyCharacterVisual::OnRevive);
}

void MyCharacterVisual::Despawn() {
    _myCharacter->MinimapObj->SetActive(false);
}

// With a death clip only the shadow fades here, and the end of the clip has to call
// `OnDeathAnimationDone`. Otherwise the sprite fades as well, and the end of that fade makes the
// call.
void MyCharacterVisual::OnDeath() {
    constexpr float BurstSeconds = 0.35f;

    const float seconds = _hasDeathAnimation ? BurstSeconds : DeathFadeSeconds;
    _shadowFade = StartRoutine(Engine::FadeSprite(ShadowSpriteRenderer, seconds, Faded));
    if (_hasDeathAnimation) return;
    _spriteFade =
        StartRoutine(Engine::FadeSprite(_myCharacter->MainSprite, seconds, Faded, [this] { OnDeathAnimationDone(); }));
}

void MyCharacterVisual::OnRevive() {
    // The fades stop before the tints are restored, since one still running would go on hiding the
    // revived character, and the sprite's would end in `Despawn`.
    _spriteFade.Stop();
    _shadowFade.Stop();
    _myCharacter->MainSprite->Tint = Engine::Palette::White;
    ShadowSpriteRenderer->Tint.A = ShadowAlpha;
}

} // namespace MyScript
