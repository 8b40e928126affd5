/*
 * Keeps the newest start, goal and callback, and joins the waiting list only if the seeker is not
 * already queued.
 */
#include "engine/navigation/Seeker.h"

#include "engine/navigation/Navigation.h"

namespace Engine {

void Seeker::StartPath(Vec2 start, Vec2 goal, Callback onFound) {
    if (!IsActive()) return;
    _start = start;
    _goal = goal;
    _onFound = std::move(onFound);
    if (!std::exchange(_isQueued, true)) Navigation::Instance()._waiting.emplace_back(this);
}

} // namespace Engine
