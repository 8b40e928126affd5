#pragma once

#include "engine/actors/Character.h"
#include "game/config/Forward.h"
#include "game/config/characters/CharacterStatsSo.h"

namespace Engine {
class CharacterOrientation;
class CircleCollider;
class Controller;
class HealthBar;
class SpriteRenderer;
} // namespace Engine

namespace MyScript {

class MyCharacterDash;
class MyCharacterHealth;
class MyCharacterMovement;
class MyCharacterVisual;
class MyStatusEffect;

/// The root of the hero and of every enemy, and the way to all its parts. `BuildCharacter` fills them in, so they are
/// there before any hook runs.
class MyCharacter : public Engine::Component {
public:
    /// Sets a character up for a new life. Its owner calls this at every spawn.
    virtual void Initialization(const CharacterStatsSo& characterStatsSo);

    /// A dead character stays dead.
    void TogglePause(bool isPaused);

    Vec2 GetPosition() const { return GetNode().Position(); }
    Node& GetTransform() const { return GetNode(); }

    MyCharacterHealth& GetMyCharacterHealth() const { return *_health; }
    MyCharacterMovement& GetMyCharacterMovement() const { return *_movement; }
    MyCharacterDash& GetMyCharacterDash() const { return *_dash; }
    MyStatusEffect& GetMyStatusEffect() const { return *_statusEffect; }

    /// What it is, not what it strikes.
    enum TargetType TargetType = TargetType::None;
    class IDamageable* IDamageable = nullptr;

    Engine::Character* Character = nullptr;
    Engine::Controller* Controller = nullptr;
    Engine::CharacterOrientation* Orientation = nullptr;
    Engine::CircleCollider* HitCollider = nullptr;
    Engine::SpriteRenderer* MainSprite = nullptr;

    /// Holds the model, and may be moved to lift it off its shadow.
    Node* VisualContainer = nullptr;
    Node* MinimapObj = nullptr;
    Node* FeedBackTransform = nullptr;

    /// At the middle of the body.
    Node* EffectContainer = nullptr;
    Node* ShieldEffect = nullptr;
    Engine::HealthBar* ShieldHealthBar = nullptr;

    /// Its own bar, which the hero lacks. It is found when the character is created.
    Engine::HealthBar* HealthBar = nullptr;
    Vec2 OriginalScale{1.0f, 1.0f};

protected:
    void OnCreate() override;

private:
    friend class CharacterBuilder;

    MyCharacterHealth* _health = nullptr;
    MyCharacterMovement* _movement = nullptr;
    MyCharacterDash* _dash = nullptr;
    MyCharacterVisual* _visual = nullptr;
    MyStatusEffect* _statusEffect = nullptr;
};

} // namespace MyScript
