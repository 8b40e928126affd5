#pragma once

#include "engine/actors/AIBrain.h"
#include "engine/actors/CharacterMovement.h"
#include "game/core/Interfaces.h"

namespace MyScript {

class CharacterPathfinder2D;

/// A piece of the graph that works through a component on its own node or above it.
template <class Piece, class Partner>
class AIPieceOf : public Piece {
protected:
    void OnCreate() override {
        Piece::OnCreate();
        _partner = this->GetNode().template FindInParents<Partner>();
    }

    Partner* _partner = nullptr;
};

class AIActionAttack final : public AIPieceOf<Engine::AIAction, IAttackable> {
public:
    void PerformAction() override { _partner->Attack(); }
};

class AIDecisionCanAttack final : public AIPieceOf<Engine::AIDecision, IAttackable> {
public:
    bool Decide() override { return _partner->CanAttack(); }
};

class AIActionUseAbility final : public AIPieceOf<Engine::AIAction, IAbility> {
public:
    void PerformAction() override { _partner->UseAbility(); }
};

class AIDecisionCanUseAbility final : public AIPieceOf<Engine::AIDecision, IAbility> {
public:
    bool Decide() override { return _partner->CanUseAbility(); }
};

/// True when a shot could reach the target.
class AIDecisionCanSeeTarget final : public Engine::AIDecision {
public:
    bool Decide() override;
};

/// Asks for a new path to the target at every step. Leaving the state stops the character.
class AIActionPathfinderToTarget2D final : public AIPieceOf<Engine::AIAction, Engine::CharacterMovement> {
public:
    explicit AIActionPathfinderToTarget2D(CharacterPathfinder2D& pathfinder) : _pathfinder(pathfinder) {}

    void PerformAction() override;
    void OnExitState() override;

private:
    CharacterPathfinder2D& _pathfinder;
};

/// Sidles round the target, one way or the other, and backs off when it is nearer than `comfort`.
class AIActionMoveRandomly final : public AIPieceOf<Engine::AIAction, Engine::CharacterMovement> {
public:
    explicit AIActionMoveRandomly(float comfort) : _comfort(comfort) {}

    void PerformAction() override;
    void OnEnterState() override;
    void OnExitState() override;

private:
    float _comfort;
    float _side = 1.0f;
};

} // namespace MyScript
