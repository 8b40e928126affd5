/*
 * Answers queued path requests in order, within a budget of work for each frame, and hands each
 * result to the seeker's callback. All searches fill the same `_path`, so a result lasts there
 * only until the next one.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Seeker.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// In nodes searched. Counting work rather than time keeps a run the same on every machine.
constexpr int WorkPerFrame = 4000;

} // namespace

void Navigation::Scan() {
    for (PathGrid& grid : _grids) grid.Scan();
}

bool Navigation::IsWalkable(Vec2 point) const {
    return std::ranges::any_of(_grids, [&](const PathGrid& grid) { return grid.IsWalkable(point); });
}

void Navigation::OnCreate() {
    Scene::Current().On().Input.Connect(*this, &Navigation::AnswerRequests);
}

void Navigation::AnswerRequests() {
    // A request made from a callback waits for the next frame.
    const auto count = std::ssize(_waiting);
    std::ptrdiff_t served = 0;
    // The budget is checked before a request, not during it, so the last search may overrun: at
    // 3999 one more is still served.
    for (int work = 0; served < count && work < WorkPerFrame; ++served) {
        Seeker* seeker = _waiting[served];
        if (!seeker) continue;
        seeker->_isQueued = false;
        // The callback is taken out before it is called, and the seeker is not touched afterwards,
        // so a new request made inside it survives.
        if (const auto onFound = std::exchange(seeker->_onFound, nullptr)) {
            work += FindPath(seeker->_start, seeker->_goal, seeker->Clearance);
            onFound(_path);
        }
    }
    _waiting.erase(_waiting.begin(), _waiting.begin() + served);
}

int Navigation::FindPath(Vec2 start, Vec2 goal, float clearance) {
    if (PathGrid* grid = GridFor(start, goal)) return grid->FindPath(start, goal, clearance, _path);
    _path = {start, goal};
    return 1;
}

PathGrid* Navigation::GridFor(Vec2 start, Vec2 goal) {
    const auto rank = [&](const PathGrid& grid) {
        const Rect& area = grid.Area();
        // False sorts before true: holding the start counts most, then holding the goal, then the
        // nearest centre.
        return std::tuple(!area.Contains(start), !area.Contains(goal), DistanceSquared(area.Centre(), start));
    };
    const auto best = std::ranges::min_element(_grids, {}, rank);
    return best != _grids.end() && (best->Area().Contains(start) || best->Area().Contains(goal)) ? &*best : nullptr;
}

} // namespace Engine
