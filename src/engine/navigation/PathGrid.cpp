/*
 * Finds walking paths over a grid of nodes that are blocked or open. A scan asks physics about
 * each node, then gives open nodes that connect the same region number, so that a search never
 * sets out for a goal it cannot reach. A path request tries the straight line first, and only then
 * snaps both ends to nodes, searches between them and straightens the result. `_work` adds up the
 * cost of one request for the caller's budget.
 */
#include "engine/navigation/PathGrid.h"

#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr std::array<Vec2i, 8> Steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

/// A cast takes about as long as searching this many nodes.
constexpr int WorkPerCast = 4;

/// In nodes. An end is snapped this much further to stay on its own side of a wall.
constexpr float WallPenalty = 3.0f;

/// The length of the shortest walk when nothing is in the way.
float OpenDistance(Vec2i offset) {
    // An offset of (5, 2) takes two diagonal steps and three straight ones: 5 + 0.414 * 2, about
    // 5.83.
    const Vec2 size = Vec2i{std::abs(offset.X), std::abs(offset.Y)}.ToVec2();
    return std::max(size.X, size.Y) + (std::numbers::sqrt2_v<float> - 1.0f) * std::min(size.X, size.Y);
}

template <class Visit>
void ForEachCell(Vec2i size, Visit visit) {
    for (int y = 0; y < size.Y; ++y) {
        for (int x = 0; x < size.X; ++x) visit(Vec2i{x, y});
    }
}

/// The border of the square that reaches `radius` cells from the centre.
template <class Visit>
void ForEachOnRing(Vec2i centre, int radius, Visit visit) {
    for (int y = -radius; y <= radius; ++y) {
        // Rows between the top and the bottom visit just their two ends. A radius of 0 takes the
        // first case, so the stride is never 0.
        const int stride = std::abs(y) == radius ? 1 : 2 * radius;
        for (int x = -radius; x <= radius; x += stride) visit(centre + Vec2i{x, y});
    }
}

} // namespace

PathGrid::PathGrid(const GridSettings& settings)
    : _settings(settings),
      _area(Rect::Around(settings.Centre, settings.Size.ToVec2() * settings.NodeSize)),
      _nodes(static_cast<std::size_t>(settings.Size.X) * settings.Size.Y) {}

void PathGrid::Scan() {
    const float radius = _settings.Diameter * _settings.NodeSize * 0.5f;
    ForEachCell(_settings.Size, [&](Vec2i cell) {
        At(cell).Region = Physics::OverlapCircle(CentreOf(cell), radius, {_settings.Obstacles}) ? Blocked : Unlabelled;
    });
    // Labelling has to wait until every node is tested, since a flood would run through walls not
    // yet marked.
    LabelRegions();
}

int PathGrid::FindPath(Vec2 start, Vec2 goal, float clearance, std::vector<Vec2>& path) {
    _work = 0;
    path = {start, goal};
    if (IsClear(start, goal, clearance)) return _work;
    const auto first = Snap(start, std::nullopt);
    if (!first) return _work;
    // Never empty, because `first` itself lies in the region asked for.
    const Vec2i last = *Snap(goal, At(*first).Region);

    // Searching backwards leaves each node pointing the way to walk.
    Search(last, *first);
    path = {start, CentreOf(*first)};
    for (Vec2i cell = *first; cell != last;) path.push_back(CentreOf(cell = At(cell).Previous));

    // A goal close to a wall lies on a blocked node, and can be walked to all the same.
    if (IsClear(path.back(), goal, 0.0f)) path.push_back(goal);
    Straighten(path, clearance);
    return _work;
}

bool PathGrid::Has(Vec2i cell) const {
    return cell.X >= 0 && cell.Y >= 0 && cell.X < _settings.Size.X && cell.Y < _settings.Size.Y;
}

bool PathGrid::CanStep(Vec2i from, Vec2i step) const {
    if (!IsOpen(from + step)) return false;
    if (step.X == 0 || step.Y == 0) return true;
    // The same two side nodes decide a diagonal step in either direction, so a path searched
    // backwards can be walked forwards.
    const int openSides = IsOpen(from + Vec2i{step.X, 0}) + IsOpen(from + Vec2i{0, step.Y});
    return openSides >= (_settings.CutsCorners ? 1 : 2);
}

Vec2i PathGrid::CellAt(Vec2 point) const {
    const Vec2 inNodes = (point - _area.Min) / _settings.NodeSize;
    // A point outside the grid gets the nearest border node.
    return {std::clamp(FloorToInt(inNodes.X), 0, _settings.Size.X - 1),
            std::clamp(FloorToInt(inNodes.Y), 0, _settings.Size.Y - 1)};
}

Vec2 PathGrid::CentreOf(Vec2i cell) const {
    return _area.Min + (cell.ToVec2() + Vec2{0.5f, 0.5f}) * _settings.NodeSize;
}

void PathGrid::LabelRegions() {
    int region = Unlabelled;
    ForEachCell(_settings.Size, [&](Vec2i cell) {
        if (At(cell).Region == Unlabelled) Flood(cell, ++region);
    });
}

void PathGrid::Flood(Vec2i seed, int region) {
    At(seed).Region = region;
    for (std::vector<Vec2i> pending{seed}; !pending.empty();) {
        const Vec2i cell = pending.back();
        pending.pop_back();
        for (const Vec2i step : Steps) {
            if (!CanStep(cell, step) || At(cell + step).Region != Unlabelled) continue;
            // Labelled when pushed, not when popped, so that no node is queued twice.
            At(cell + step).Region = region;
            pending.push_back(cell + step);
        }
    }
}

bool PathGrid::IsClear(Vec2 from, Vec2 to, float clearance) {
    const auto cast = [&](float radius) {
        _work += WorkPerCast;
        return Physics::CircleCast(from, radius, to - from, Distance(from, to), {_settings.Obstacles});
    };
    const auto hit = cast(clearance);
    if (!hit || hit->Distance > 0.0f) return !hit;

    // Whoever already leans on a wall may go along it or away from it.
    constexpr float Leeway = 0.9f;
    // The second cast is thinner than the gap at the start. With a clearance of 0.5 and a wall 0.3
    // away it has a radius of 0.27, so only a way that leads closer to a wall is refused.
    return clearance > 0.0f && !cast(Distance(from, hit->Point) * Leeway);
}

std::optional<Vec2i> PathGrid::Snap(Vec2 point, std::optional<int> region) {
    std::optional<Vec2i> best;
    float bestDistance = Infinity;
    const auto consider = [&](Vec2i cell) {
        if (!IsOpen(cell) || (region && At(cell).Region != *region)) return;
        float distance = Distance(point, CentreOf(cell)) / _settings.NodeSize;
        // The cast is spent only on a node that could still win. One that is 1 away behind a wall
        // counts as 4, and loses to one 3.5 away on the point's own side.
        if (distance < bestDistance && !IsClear(CentreOf(cell), point, 0.0f)) distance += WallPenalty;
        if (distance >= bestDistance) return;
        best = cell;
        bestDistance = distance;
    };

    const Vec2i centre = CellAt(point);
    const int rings = std::max(_settings.Size.X, _settings.Size.Y);
    // Nodes on a ring are at least `ring` - 0.5 away, so the search ends once that cannot beat the
    // best. With a best of 1.2, ring 1 is looked at and ring 2 is not.
    for (int ring = 0; ring < rings && static_cast<float>(ring) - 0.5f < bestDistance; ++ring) {
        ForEachOnRing(centre, ring, consider);
        _work += ring;
    }
    return best;
}

void PathGrid::Search(Vec2i from, Vec2i to) {
    const auto reach = [&](Vec2i cell, Vec2i previous, float cost) {
        GridNode& node = At(cell);
        // The stamp tells this search's costs from older ones, so the nodes need no clearing in
        // between.
        if (node.Search == _search && node.Cost <= cost) return;
        node = {node.Region, _search, cost, previous};

        // Leaning a little on the estimate settles ties towards the goal, which spares most of an open room.
        constexpr float Eagerness = 1.01f;
        _frontier.push_back({cost + OpenDistance(to - cell) * Eagerness, cost, cell});
        std::push_heap(_frontier.begin(), _frontier.end());
    };

    ++_search;
    _frontier.clear();
    reach(from, from, 0.0f);
    // There is no test for an empty frontier: both ends must lie in one region, which `FindPath`
    // sees to.
    while (_frontier.front().Cell != to) {
        std::pop_heap(_frontier.begin(), _frontier.end());
        const Candidate best = _frontier.back();
        _frontier.pop_back();
        // A node reached again more cheaply leaves its old entry in the heap. If it was reached at
        // 5 and then at 4.4, the entry with 5 is skipped here.
        if (best.Cost > At(best.Cell).Cost) continue;

        ++_work;
        for (const Vec2i step : Steps) {
            if (CanStep(best.Cell, step)) reach(best.Cell + step, best.Cell, best.Cost + OpenDistance(step));
        }
    }
}

// Drops each point that the last kept one can see past, writing in place. For A, B, C, D, where A
// sees C but not D, B goes and A, C, D remain.
void PathGrid::Straighten(std::vector<Vec2>& path, float clearance) {
    std::size_t kept = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const bool isNeeded = i + 1 == path.size() || !IsClear(path[kept], path[i + 1], clearance);
        if (isNeeded) path[++kept] = path[i];
    }
    path.resize(kept + 1);
}

} // namespace Engine
