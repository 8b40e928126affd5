/*
 * Runs a graph of states on two timers, one for choosing transitions and one for performing
 * actions. Every change of state goes through `Enter`, which tells the pieces of the old and new
 * state and restarts the state's clock. Brains and states hold plain pointers to the pieces and do
 * not own them.
 */
#include "engine/actors/AIBrain.h"

#include "engine/actors/Character.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

bool IsDue(float& until, float interval) {
    until -= Time::Delta();
    if (until > Time::Tolerance) return false;
    // The overshoot is carried over: 0.03 s left, a 0.05 s frame and a 0.1 s interval leave 0.08
    // s. After a long frame the floor of zero drops the missed steps, so they aren't caught up in
    // a burst.
    until = std::max(until + interval, 0.0f);
    return true;
}

} // namespace

void AIPiece::OnCreate() {
    _brain = GetNode().FindInParents<AIBrain>();
}

AIState& AIState::Do(AIAction& action) {
    _actions.push_back(&action);
    return *this;
}

AIState& AIState::Leave(Transition transition) {
    _transitions.push_back(transition);
    return *this;
}

void AIState::Notify(void (AIPiece::*hook)()) const {
    for (AIAction* action : _actions) (action->*hook)();
    // A decision used by two transitions of the state is told twice, so its hooks must bear
    // repeating.
    for (const Transition& transition : _transitions) (transition.Decision->*hook)();
}

void AIBrain::OnCreate() {
    _character = GetNode().FindInParents<Character>();
}

void AIBrain::OnEnable() {
    _untilDecisions = Random::Shared().Range(0.0f, DecisionsInterval);
}

void AIBrain::Update() {
    if (!IsThinking() || _states.empty() || Time::Delta() <= 0.0f) return;
    if (!_current) Enter(&_states.front());

    _timeInState += Time::Delta();
    // Decisions go first: `Enter` zeroes the action timer, so a newly chosen state acts in this
    // same frame.
    if (IsDue(_untilDecisions, DecisionsInterval)) Decide();
    if (IsDue(_untilActions, ActionsInterval)) Act();
}

void AIBrain::OnDisable() {
    // With no current state, the next update starts again from the first one. Exit hooks still see
    // the target, which is cleared afterwards.
    Enter(nullptr);
    Target = nullptr;
    BrainActive = true;
}

bool AIBrain::IsThinking() const {
    return BrainActive && IsActive() && (!_character || _character->IsNormal());
}

void AIBrain::Enter(AIState* state) {
    if (const AIState* left = std::exchange(_current, state)) left->Notify(&AIPiece::OnExitState);
    _timeInState = 0.0f;
    _untilActions = 0.0f;
    if (state) state->Notify(&AIPiece::OnEnterState);
}

void AIBrain::Decide() {
    for (const AIState::Transition& transition : _current->_transitions) {
        // Later decisions are not asked once one applies. Since `Decide` may have effects, such as
        // setting the target, the order of transitions matters.
        if (transition.Decision->Decide() == transition.Answer) return Enter(transition.Next);
    }
}

void AIBrain::Act() {
    const AIState* state = _current;
    for (AIAction* action : state->_actions) {
        // An action may start an ability, which switches the brain off, or end the character altogether.
        if (!IsThinking() || _current != state) return;
        action->PerformAction();
    }
}

} // namespace Engine
