#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace Engine {

class AIBrain;
class Animator;

NAMED_ENUM(CharacterCondition, Normal, Paused, Stunned, Dead);
NAMED_ENUM(MovementState, Idle, Walking, Dashing, Attacking = 14, CastingAbility = 16, TeleportFrom = 17,
           TeleportTo = 18);

/// What a character's animator is told besides its state, which is the `MovementState`.
namespace CharacterParameter {
inline const Symbol Dead{"Dead"};       ///< A bool.
inline const Symbol Stunned{"Stunned"}; ///< A bool.
inline const Symbol Damage{"Damage"};   ///< A trigger.
} // namespace CharacterParameter

/// The two states that a character's parts share: the condition it is in, and what it is doing.
/// Its node also has a `Controller` and a `Health`. Pooling it returns it to `Normal` and `Idle`.
class Character final : public Component {
public:
    /// `model` is the child that is mirrored when the character turns. It may carry an `Animator`.
    explicit Character(Node& model) : Model(model) {}

    Node& Model;

    // Found when the character is created, and null when it has none.
    class Animator* Animator = nullptr;
    AIBrain* Brain = nullptr;

    CharacterCondition Condition() const { return _condition; }
    void SetCondition(CharacterCondition condition);

    enum MovementState MovementState() const { return _movementState; }
    void SetMovementState(enum MovementState state);

    bool IsNormal() const { return _condition == CharacterCondition::Normal; }

    /// Standing or walking, and so neither dashing, attacking nor casting.
    bool IsOnFoot() const { return _movementState == MovementState::Idle || _movementState == MovementState::Walking; }

    /// The brain's target, or null.
    Node* Target() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    CharacterCondition _condition = CharacterCondition::Normal;
    enum MovementState _movementState = MovementState::Idle;
};

} // namespace Engine
