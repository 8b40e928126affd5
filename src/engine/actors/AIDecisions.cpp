/*
 * Decisions that brains share, each reading or setting state on the brain that `AIPiece` found for
 * it.
 */
#include "engine/actors/AIDecisions.h"

#include "engine/actors/Players.h"
#include "engine/base/Random.h"

namespace Engine {

bool AIDecisionDetectPlayer::Decide() {
    const Character* player = Players::Instance().NearestAlive(_brain->GetNode().Position());
    _brain->Target = player ? &player->GetNode() : nullptr;
    return player != nullptr;
}

bool AIDecisionDistanceToTarget::Decide() {
    const Node* target = _brain->Target;
    // Without a target this is false, so a transition added with `Unless` is then taken.
    return target && DistanceSquared(_brain->GetNode().Position(), target->Position()) <= Distance * Distance;
}

void AIDecisionTimeInState::OnEnterState() {
    // Drawn on entry and not in `Decide`, so the limit holds still while the state lasts.
    _drawn = Random::Shared().Range(_shortest, _longest);
}

} // namespace Engine
