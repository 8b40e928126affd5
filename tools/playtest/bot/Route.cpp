/*
 * Finds ways over the floor map by spreading costs outwards from the goal, in the manner of
 * Dijkstra's algorithm. The constructor fills the cost of every cell that can reach the goal and
 * leaves the others infinite. DirectionFrom then walks downhill through those costs from wherever
 * the hero is, so one route serves any starting point until the goal changes.
 */
#include "playtest/bot/Route.h"

#include <queue>

namespace Playtest {

using namespace Engine;

namespace {

// In cells of detour.
constexpr float TrapCost = 5.0f;
constexpr float TightnessCost = 2.0f;

constexpr int CellsLookedAhead = 3;

CellRect Around(Vec2i cell) {
    return CellRect::Of(cell).Grown(1);
}

/// A diagonal step cuts no corner.
bool CanStep(Vec2i from, Vec2i to, const auto& isOpen) {
    return isOpen(to) && isOpen(Vec2i{from.X, to.Y}) && isOpen(Vec2i{to.X, from.Y});
}

// A goal may stand in a cell that it blocks itself, as a solid interactable does, so the search
// starts from the open cell closest to it.
Vec2i NearestOpen(const CellRect& area, Vec2 point, const auto& isOpen) {
    Vec2i nearest = FloorMap::CellAt(point);
    float shortest = Infinity;
    for (const Vec2i cell : area) {
        const float distance = DistanceSquared(CentreOf(cell), point);
        if (distance < shortest && isOpen(cell)) std::tie(nearest, shortest) = std::pair(cell, distance);
    }
    return nearest;
}

} // namespace

Route::Route(const FloorMap& map, const CellRect& area, Vec2 goal, const RoomFilter& mayCross)
    : _goal(goal), _costs(area, Infinity) {
    const auto isOpen = [&](Vec2i cell) { return area.Contains(cell) && map[cell].Room && mayCross(*map[cell].Room); };
    using Entry = std::pair<float, Vec2i>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    const auto offer = [&](Vec2i cell, float cost) {
        if (cost >= _costs[cell]) return;
        _costs.Set(cell, cost);
        frontier.emplace(cost, cell);
    };

    offer(NearestOpen(area, goal, isOpen), 0.0f);
    while (!frontier.empty()) {
        const auto [cost, cell] = frontier.top();
        frontier.pop();
        // Cheaper offers do not remove older entries from the queue, so outdated ones are dropped
        // here.
        if (cost > _costs[cell]) continue;

        // The search runs backwards, so this is the price of walking into the cell. A trapped cell
        // with a tightness of 0.25 costs 0.5 + 5 on top of the step, and a detour of five cells is
        // still cheaper.
        const float toll = map[cell].Tightness * TightnessCost + (map[cell].IsTrapped ? TrapCost : 0.0f);
        for (const Vec2i next : Around(cell)) {
            if (_costs[next] > cost && CanStep(cell, next, isOpen))
                offer(next, cost + toll + (next - cell).ToVec2().Length());
        }
    }
}

Vec2 Route::DirectionFrom(Vec2 position) const {
    const Vec2i start = FloorMap::CellAt(position);
    Vec2i aim = NextAfter(start);
    // No neighbour is cheaper, as in the goal's own cell, so the last stretch goes straight to the
    // exact point.
    if (aim == start) return Direction(position, _goal);

    for (int step = 1; step < CellsLookedAhead; ++step) {
        const Vec2i next = NextAfter(aim);
        const Vec2 way = CentreOf(next) - position;
        // Aiming at the furthest cell in a clear line smooths the zigzag of single steps. A
        // blocked line keeps the last aim that passed.
        if (FloorMap::FreeWay(position, way, way.Length()) < way.Length()) break;
        aim = next;
    }
    return Direction(position, CentreOf(aim));
}

Vec2i Route::NextAfter(Vec2i cell) const {
    // The cell itself counts as open even at infinite cost, so a hero pressed into a closed cell
    // can still step out.
    const auto isOpen = [&](Vec2i other) { return other == cell || std::isfinite(_costs[other]); };
    Vec2i best = cell;
    for (const Vec2i next : Around(cell)) {
        // Only a strictly lower cost is accepted, so following the steps can never go in circles.
        if (_costs[next] < _costs[best] && CanStep(cell, next, isOpen)) best = next;
    }
    return best;
}

} // namespace Playtest
