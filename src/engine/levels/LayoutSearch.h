#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "engine/levels/LevelLayout.h"

namespace Engine {

/// Places a level's rooms one at a time, each at the end of a corridor from every neighbour already placed, so that
/// nothing overlaps. A room with nowhere to go moves the room before it, and a search that is stuck starts over.
/// The same description and seed give the same layout, however the steps are spread over frames.
class LayoutSearch {
public:
    LayoutSearch(LevelDescription description, std::uint64_t seed);

    /// Tries to place one room, and says whether there is more to do.
    bool Step();

    /// Empty when the search has given up, or is not over.
    std::optional<LevelLayout> Result() const;

private:
    /// A corridor that leaves a placed room. Its doorways are in the level's cells.
    struct Exit {
        int Corridor;
        int Room;
        const RoomTemplate* Template;
        Vec2i Origin;
        DoorLine Near;
        DoorLine Far;
    };

    struct Placement {
        int Room;
        const RoomTemplate* Template;
        Vec2i Origin;
        std::vector<Exit> Entries;
    };

    bool IsSolved() const { return !_order.empty() && _placed.size() == _order.size(); }
    const Placement* PlacementOf(int room) const;
    void Backtrack();

    std::optional<Placement> Place(int room);
    std::optional<Placement> Fit(int room, const RoomTemplate& candidate, const std::vector<std::vector<Exit>>& exits);
    static CellGrid<bool> MarkOrigins(const RoomTemplate& candidate, const std::vector<Exit>& exits);
    LevelDescription::Templates ShuffleCandidates(int room);
    std::vector<Exit> FindExits(const Placement& from, int corridor);
    bool Connect(Placement& room, const std::vector<std::vector<Exit>>& exits) const;
    bool IsFree(const CellRect& roomBounds) const;
    bool IsFree(const Exit& exit) const;
    static bool Clash(const Exit& a, const Exit& b);

    LevelDescription _description;
    Random _random;
    std::vector<int> _order;
    std::vector<Placement> _placed;
    std::vector<int> _moves;
    int _steps = 0;
};

} // namespace Engine
