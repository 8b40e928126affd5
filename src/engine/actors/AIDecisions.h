#pragma once

#include "engine/actors/AIBrain.h"

namespace Engine {

/// Makes the nearest living character of `Players` the brain's target. False when there is none, and the brain then
/// has no target.
class AIDecisionDetectPlayer final : public AIDecision {
public:
    bool Decide() override;
};

/// True when the brain has a target, no further away than `Distance`.
class AIDecisionDistanceToTarget final : public AIDecision {
public:
    float Distance = 1.0f;

    bool Decide() override;
};

/// True once the state has lasted a time that is drawn anew whenever it is entered.
class AIDecisionTimeInState final : public AIDecision {
public:
    AIDecisionTimeInState(float shortest, float longest) : _shortest(shortest), _longest(longest) {}

    bool Decide() override { return _brain->TimeInThisState() >= _drawn; }
    void OnEnterState() override;

private:
    float _shortest;
    float _longest;
    float _drawn = 0.0f;
};

} // namespace Engine
