#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/navigation/PathGrid.h"

namespace Engine {

class Seeker;

/// Holds the grids that a `Seeker` finds paths on, and the crowd that an `AvoidanceAgent` steers through. It needs
/// `Physics`.
///     navigation.AddGrid({.Centre = centre, .Size = {30, 30}, .Obstacles = MaskOf(Obstacle)});
///     navigation.Scan();
class Navigation final : public Singleton<Navigation> {
public:
    void ClearGrids() { _grids.clear(); }

    /// Grids may overlap. All of a new one is walkable until it is scanned.
    void AddGrid(const GridSettings& settings) { _grids.emplace_back(settings); }

    /// Reads the colliders, as they stand now, into every grid.
    void Scan();

    /// False outside every grid.
    bool IsWalkable(Vec2 point) const;

private:
    friend class AvoidanceAgent;
    friend class Seeker;

    void OnCreate() override;
    void AnswerRequests();

    /// Fills `_path`, and tells how much work that was.
    int FindPath(Vec2 start, Vec2 goal, float clearance);
    PathGrid* GridFor(Vec2 start, Vec2 goal);

    std::vector<PathGrid> _grids;
    std::vector<Ref<Seeker>> _waiting;
    std::vector<Vec2> _path;
    Crowd _crowd;
};

} // namespace Engine
