/*
 * Finds an agent's neighbours through linked lists of members, one list for each slot of a
 * wrapping table. The first query in a frame rebuilds the lists from the agents' positions and
 * velocities, and later queries share that snapshot. A member that joins or leaves forces a new
 * one.
 */
#include "engine/navigation/Crowd.h"

#include "engine/navigation/AvoidanceAgent.h"
#include "engine/scene/Time.h"

namespace Engine {

void Crowd::Add(const AvoidanceAgent& agent) {
    _members.push_back({&agent});
    _sortedInFrame.reset();
}

void Crowd::Remove(const AvoidanceAgent& agent) {
    std::erase_if(_members, [&](const Member& member) { return member.Agent == &agent; });
    // The lists link members by index, and erasing shifts the indices.
    _sortedInFrame.reset();
}

std::span<const Crowd::Neighbour> Crowd::Around(const AvoidanceAgent& agent, Vec2 position, float range) {
    if (std::exchange(_sortedInFrame, Time::FrameCount()) != Time::FrameCount()) Sort();

    // Members are filed by their centres, so the search widens by the largest radius to catch a
    // big one whose edge is near.
    const float furthest = agent.Radius + range + _largestRadius;
    const Vec2i low = CellAt(position - Vec2{furthest, furthest});
    const Vec2i high = CellAt(position + Vec2{furthest, furthest});
    _neighbours.clear();
    for (int y = low.Y; y <= high.Y; ++y) {
        for (int x = low.X; x <= high.X; ++x) {
            for (int i = FirstIn({x, y}); i != None; i = _members[i].NextInCell) {
                const Member& other = _members[i];
                const Vec2 offset = other.Position - position;
                const float reach = agent.Radius + other.Radius;
                if (other.Agent != &agent && offset.LengthSquared() < (reach + range) * (reach + range))
                    _neighbours.push_back({offset, other.Velocity, reach});
            }
        }
    }
    return _neighbours;
}

Vec2i Crowd::CellAt(Vec2 position) {
    return {FloorToInt(position.X / CellSize), FloorToInt(position.Y / CellSize)};
}

int& Crowd::FirstIn(Vec2i cell) {
    // The mask also wraps negative cells: -1 and 31 share a slot. The distance test in `Around`
    // drops strangers from far away.
    return _firstInCell[(cell.Y & (CellsAcross - 1)) * CellsAcross + (cell.X & (CellsAcross - 1))];
}

void Crowd::Sort() {
    _firstInCell.fill(None);
    _largestRadius = 0.0f;
    for (int i = 0; i < std::ssize(_members); ++i) {
        const AvoidanceAgent& agent = *_members[i].Agent;
        const Vec2 position = agent.GetNode().Position();
        // The member becomes the head of its slot's list, and the old head becomes its next.
        _members[i] = {&agent, position, agent.Velocity(), agent.Radius, std::exchange(FirstIn(CellAt(position)), i)};
        _largestRadius = std::max(_largestRadius, agent.Radius);
    }
}

} // namespace Engine
