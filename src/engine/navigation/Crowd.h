#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Vec2.h"

namespace Engine {

class AvoidanceAgent;

/// The active agents, sorted into cells once a frame so that each looks only at those around it.
class Crowd {
public:
    struct Neighbour {
        /// From whoever asked.
        Vec2 Offset;
        Vec2 Velocity;

        /// The distance at which the two touch.
        float Reach;
    };

    void Add(const AvoidanceAgent& agent);
    void Remove(const AvoidanceAgent& agent);

    /// The others whose edge is within `range` of the agent's. Good until the next call.
    std::span<const Neighbour> Around(const AvoidanceAgent& agent, Vec2 position, float range);

private:
    // The cells wrap round, so a small table serves a world of any size.
    static constexpr int CellsAcross = 32;
    static constexpr float CellSize = 1.5f;
    static constexpr int None = -1;

    struct Member {
        const AvoidanceAgent* Agent;
        Vec2 Position;
        Vec2 Velocity;
        float Radius = 0.0f;
        int NextInCell = None;
    };

    static Vec2i CellAt(Vec2 position);
    int& FirstIn(Vec2i cell);
    void Sort();

    std::vector<Member> _members;
    std::array<int, CellsAcross * CellsAcross> _firstInCell{};
    float _largestRadius = 0.0f;
    std::optional<std::uint64_t> _sortedInFrame;
    std::vector<Neighbour> _neighbours;
};

} // namespace Engine
