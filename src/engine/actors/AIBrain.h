#pragma once

#include <deque>

#include "engine/scene/Node.h"

namespace Engine {

class AIBrain;
class Character;

/// A piece of a brain's graph, on the brain's node or below it. A subclass that overrides `OnCreate` calls this one
/// first.
class AIPiece : public Component {
public:
    virtual void OnEnterState() {}
    virtual void OnExitState() {}

protected:
    void OnCreate() override;

    AIBrain* _brain = nullptr;
};

class AIAction : public AIPiece {
public:
    virtual void PerformAction() = 0;
};

class AIDecision : public AIPiece {
public:
    virtual bool Decide() = 0;
};

/// What a brain does while in one state, and how it leaves. The first transition that applies is taken.
class AIState {
public:
    explicit AIState(std::string name) : Name(std::move(name)) {}

    const std::string Name;

    AIState& Do(AIAction& action);
    AIState& When(AIDecision& decision, AIState& next) { return Leave({&decision, true, &next}); }
    AIState& Unless(AIDecision& decision, AIState& next) { return Leave({&decision, false, &next}); }

private:
    friend class AIBrain;

    struct Transition {
        AIDecision* Decision;
        bool Answer;
        AIState* Next;
    };

    AIState& Leave(Transition transition);
    void Notify(void (AIPiece::*hook)()) const;

    std::vector<AIAction*> _actions;
    std::vector<Transition> _transitions;
};

/// A graph of states, on a character's node or below it:
///
///     auto& wait = brain.AddState("Wait");
///     auto& chase = brain.AddState("Chase");
///     wait.When(node.Add<AIDecisionDetectPlayer>(), chase);
///     chase.Do(node.Add<Pursue>()).When(inReach, attack);
///
/// It starts in the first state, and performs a state's actions as soon as it enters it. It rests while it is switched
/// off, the game is paused or its character is not `Normal`. Pooling it switches it on again and clears its target.
class AIBrain final : public Component {
public:
    Ref<Node> Target;
    bool BrainActive = true;

    /// Seconds between two steps. Each brain starts at a random point in them, so a crowd spreads its work out.
    float ActionsInterval = 0.25f;
    float DecisionsInterval = 0.1f;

    AIState& AddState(std::string name) { return _states.emplace_back(std::move(name)); }

    /// Null until its first step.
    const AIState* CurrentState() const { return _current; }
    float TimeInThisState() const { return _timeInState; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool IsThinking() const;
    void Enter(AIState* state);
    void Decide();
    void Act();

    Character* _character = nullptr;
    std::deque<AIState> _states;
    AIState* _current = nullptr;
    float _timeInState = 0.0f;
    float _untilActions = 0.0f;
    float _untilDecisions = 0.0f;
};

} // namespace Engine
