#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// A rectangle of square nodes, each joined to its eight neighbours.
struct GridSettings {
    Vec2 Centre;

    /// In nodes.
    Vec2i Size;
    float NodeSize = 1.0f;

    /// A node is blocked when a circle this many nodes across, around it, touches a collider on `Obstacles`.
    float Diameter = 1.0f;
    LayerMask Obstacles = 0;

    /// Whether a diagonal step may pass one blocked node. It never passes between two.
    bool CutsCorners = true;
};

/// Holds the grids that a `Seeker` finds paths on, and the crowd that an `AvoidanceAgent` steers through. It needs
/// `Physics`.
///     navigation.AddGrid({.Centre = centre, .Size = {30, 30}, .Obstacles = MaskOf(Obstacle)});
///     navigation.Scan();
class Navigation final : public Singleton<Navigation> {
public:
    Navigation();
    ~Navigation() override;

    void ClearGrids();

    /// Grids may overlap. All of a new one is walkable until it is scanned.
    void AddGrid(const GridSettings& settings);
    std::size_t GridCount() const;

    /// Reads the colliders, as they stand now, into every grid.
    void Scan();

    /// False outside every grid.
    bool IsWalkable(Vec2 point) const;
};

} // namespace Engine
