#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/config/Forward.h"
#include "game/config/characters/CharacterStatsSo.h"

namespace MyScript {

class MyCharacter;

/// How present a character is, and how it leaves after death.
class MyCharacterVisual : public Engine::Component {
public:
    /// Whether the end of the death clip or fade calls `Despawn`.
    bool ShouldDespawn = true;
    Engine::SpriteRenderer* ShadowSpriteRenderer = nullptr;

    /// Makes the character visible.
    virtual void Initialization(const CharacterStatsSo& characterStatsSo);

    /// One that is not `Visible` is also paused, and can be neither touched nor targeted.
    void ToggleVisual(VisualType type);

    void OnDeathAnimationDone();

protected:
    void OnCreate() override;

    /// Hides the minimap icon. An enemy goes on to return to the pool.
    virtual void Despawn();

    MyCharacter* _myCharacter = nullptr;
    bool _hasDeathAnimation = false;

private:
    void OnDeath();
    void OnRevive();

    Engine::RoutineHandle _spriteFade;
    Engine::RoutineHandle _shadowFade;
};

} // namespace MyScript
