#pragma once

#include <optional>

#include "engine/base/Rect.h"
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

/// Finds ways round obstacles with A*, and pulls them straight.
class PathGrid {
public:
    explicit PathGrid(const GridSettings& settings);

    void Scan();

    const Rect& Area() const { return _area; }
    bool IsWalkable(Vec2 point) const { return _area.Contains(point) && IsOpen(CellAt(point)); }

    /// Gives the path that `Seeker` promises, and tells the work it took, counted in nodes searched.
    int FindPath(Vec2 start, Vec2 goal, float clearance, std::vector<Vec2>& path);

private:
    static constexpr int Blocked = -1;
    static constexpr int Unlabelled = 0;

    struct GridNode {
        /// Nodes that can be walked between share a region, so that no search is ever in vain.
        int Region = Unlabelled;

        // Good while `Search` is the current one.
        unsigned Search = 0;
        float Cost = 0.0f;
        Vec2i Previous;
    };

    struct Candidate {
        float Estimate;
        float Cost;
        Vec2i Cell;

        bool operator<(const Candidate& other) const { return Estimate > other.Estimate; }
    };

    bool Has(Vec2i cell) const;
    bool IsOpen(Vec2i cell) const { return Has(cell) && At(cell).Region != Blocked; }
    bool CanStep(Vec2i from, Vec2i step) const;
    GridNode& At(Vec2i cell) { return _nodes[cell.Y * _settings.Size.X + cell.X]; }
    const GridNode& At(Vec2i cell) const { return _nodes[cell.Y * _settings.Size.X + cell.X]; }
    Vec2i CellAt(Vec2 point) const;
    Vec2 CentreOf(Vec2i cell) const;

    void LabelRegions();
    void Flood(Vec2i seed, int region);

    bool IsClear(Vec2 from, Vec2 to, float clearance);
    std::optional<Vec2i> Snap(Vec2 point, std::optional<int> region);
    void Search(Vec2i from, Vec2i to);
    void Straighten(std::vector<Vec2>& path, float clearance);

    GridSettings _settings;
    Rect _area;
    std::vector<GridNode> _nodes;
    std::vector<Candidate> _frontier;
    unsigned _search = 0;
    int _work = 0;
};

} // namespace Engine
