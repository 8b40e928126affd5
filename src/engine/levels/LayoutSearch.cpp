/*
 * Searches for a layout by placing rooms depth first, with random restarts. The constructor fixes
 * the order of the rooms. Step hands the next one to Place, which gathers corridors from its
 * placed neighbours with FindExits and has Fit seat a template on them; if that fails, Backtrack
 * takes rooms away. _placed is a stack that follows _order, so its size is the index of the next
 * room. The draws come from one generator, so changing their number or order changes what a seed
 * gives.
 */
#include "engine/levels/LayoutSearch.h"

#include <algorithm>
#include <ranges>

#include "engine/base/FlatMap.h"

namespace Engine {
namespace {

/// How often a room is moved for the sake of those after it, before the one before it is moved instead.
constexpr int MovesPerRoom = 2;
// Ten rooms get 40 steps a start, and 1600 over all the starts.
constexpr int StepsPerRoomAndStart = 4;
constexpr int Starts = 40;

using Neighbours = std::vector<std::vector<int>>;

/// What is left of the graph when dead ends are cut away, over and over: its loops and the paths between them.
std::vector<bool> FindLoops(const Neighbours& neighbours) {
    std::vector<bool> isKept(neighbours.size(), true);
    // A triangle 0-1-2 with a tail 2-3-4 loses 4 in the first pass and 3 in the second. Once a
    // pass cuts nothing, later ones cannot either, so a pass per room is enough.
    for (std::size_t pass = 0; pass < neighbours.size(); ++pass) {
        for (std::size_t room = 0; room < neighbours.size(); ++room) {
            if (std::ranges::count_if(neighbours[room], [&](int other) { return isKept[other]; }) < 2)
                isKept[room] = false;
        }
    }
    return isKept;
}

/// Loops are the hardest to close, so they come first, while there is room. Empty for a graph that is in pieces.
std::vector<int> ChooseOrder(const LevelDescription& description) {
    const int count = static_cast<int>(description.Rooms.size());
    Neighbours neighbours(count);
    for (const auto& corridor : description.Corridors) {
        neighbours.at(corridor.From).push_back(corridor.To);
        neighbours.at(corridor.To).push_back(corridor.From);
    }

    const std::vector<bool> isOnLoop = FindLoops(neighbours);
    std::vector<int> order;
    // Links outweigh loops: a room with two placed neighbours scores 5 or more, one with a single
    // neighbour 4 on a loop and 3 off it. Zero marks a room that is in the order already or cannot
    // be reached yet.
    const auto urgency = [&](int room) -> std::ptrdiff_t {
        const auto links = std::ranges::count_if(neighbours[room], [&](int other) { return Contains(order, other); });
        if (Contains(order, room) || (links == 0 && !order.empty())) return 0;
        return 1 + 2 * links + (isOnLoop[room] ? 1 : 0);
    };
    while (std::ssize(order) < count) {
        const int next = std::ranges::max(std::views::iota(0, count), {}, urgency);
        if (urgency(next) == 0) return {};
        order.push_back(next);
    }
    return order;
}

// Takes the doorway from the corridor's side in the level's cells, and stores each side in its own
// template's cells with the index of the other.
void Join(LevelLayout& layout, int corridor, const DoorLine& corridorSide, int room) {
    layout[corridor].Doors.push_back({corridorSide.Moved(layout[corridor].Origin * -1), room});
    layout[room].Doors.push_back({corridorSide.Opposite().Moved(layout[room].Origin * -1), corridor});
}

} // namespace

// ChooseOrder reads the member, as the parameter has been moved from, so _description must stay
// declared before _order, and _order before _moves.
LayoutSearch::LayoutSearch(LevelDescription description, std::uint64_t seed)
    : _description(std::move(description)), _random(seed), _order(ChooseOrder(_description)), _moves(_order.size()) {}

bool LayoutSearch::Step() {
    const int stepsPerStart = StepsPerRoomAndStart * static_cast<int>(_order.size());
    // An empty order makes the limit 0, so this returns before the modulo below could divide by
    // zero.
    if (IsSolved() || _steps >= Starts * stepsPerStart) return false;
    if (_steps++ % stepsPerStart == 0) {
        _placed.clear();
        std::ranges::fill(_moves, 0);
    }

    if (auto placement = Place(_order[_placed.size()])) {
        _placed.push_back(std::move(*placement));
    } else {
        Backtrack();
    }
    return !IsSolved();
}

// Moves are counted per position in the order. The third one charged to a position resets its
// count and takes away the room before it too. If nothing is left, the next step places the first
// room anew.
void LayoutSearch::Backtrack() {
    while (!_placed.empty()) {
        _placed.pop_back();
        int& moves = _moves[_placed.size()];
        if (++moves <= MovesPerRoom) return;
        moves = 0;
    }
}

const LayoutSearch::Placement* LayoutSearch::PlacementOf(int room) const {
    const auto found = std::ranges::find(_placed, room, &Placement::Room);
    return found == _placed.end() ? nullptr : &*found;
}

std::optional<LayoutSearch::Placement> LayoutSearch::Place(int room) {
    std::vector<std::vector<Exit>> exits;
    for (int index = 0; index < std::ssize(_description.Corridors); ++index) {
        const auto& corridor = _description.Corridors[index];
        if (corridor.From != room && corridor.To != room) continue;
        const Placement* neighbour = PlacementOf(corridor.From == room ? corridor.To : corridor.From);
        if (!neighbour) continue;
        // One neighbour without a free corridor rules the room out, whichever template it would
        // take.
        if (exits.emplace_back(FindExits(*neighbour, index)).empty()) return std::nullopt;
    }

    for (const RoomTemplate* candidate : ShuffleCandidates(room)) {
        if (exits.empty()) return Placement{room, candidate};
        if (auto placement = Fit(room, *candidate, exits)) return placement;
    }
    return std::nullopt;
}

/// Puts the template at the end of a corridor from its first neighbour, where it also meets one from each other.
std::optional<LayoutSearch::Placement> LayoutSearch::Fit(int room, const RoomTemplate& candidate,
                                                         const std::vector<std::vector<Exit>>& exits) {
    std::vector<DoorLine> doors = candidate.Doors();
    _random.Shuffle(doors);

    // Most places are out of the last neighbour's reach, and finding those first makes closing a loop cheap.
    CellGrid<bool> isInReach;
    if (exits.size() > 1) isInReach = MarkOrigins(candidate, exits.back());

    for (const Exit& exit : exits.front()) {
        const DoorLine entrance = exit.Far.Opposite();
        for (const DoorLine& door : doors) {
            if (door.Facing != entrance.Facing) continue;
            // With the entrance at (12, 7) and the template's door at (0, 3), the origin is (12,
            // 4).
            const Vec2i origin = entrance.From - door.From;
            if ((exits.size() > 1 && !isInReach[origin]) || !IsFree(candidate.Bounds().Moved(origin))) continue;
            Placement placement{room, &candidate, origin, {exit}};
            if (Connect(placement, exits)) return placement;
        }
    }
    return std::nullopt;
}

/// Everywhere that the template could stand with a doorway at the end of one of these corridors.
CellGrid<bool> LayoutSearch::MarkOrigins(const RoomTemplate& candidate, const std::vector<Exit>& exits) {
    CellRect ends;
    for (const Exit& exit : exits) ends = ends.Union(CellRect::Of(exit.Far.From));
    const Vec2i size = candidate.Floor().Size();

    // The margin makes space for origins that lie a door's offset away from the ends. A mark
    // outside the area would be dropped, and its origin would read as out of reach.
    CellGrid<bool> origins(ends.Grown(std::max(size.X, size.Y)), false);
    for (const Exit& exit : exits) {
        const DoorLine entrance = exit.Far.Opposite();
        for (const DoorLine& door : candidate.Doors()) {
            if (door.Facing == entrance.Facing) origins.Set(entrance.From - door.From, true);
        }
    }
    return origins;
}

/// Templates that the level does not have yet come first.
LevelDescription::Templates LayoutSearch::ShuffleCandidates(int room) {
    LevelDescription::Templates candidates = _description.Rooms[room].Candidates;
    _random.Shuffle(candidates);
    // The partition is stable to keep the shuffled order within both groups.
    std::ranges::stable_partition(candidates, [&](const RoomTemplate* candidate) {
        return std::ranges::count(_placed, candidate, &Placement::Template) == 0;
    });
    return candidates;
}

std::vector<LayoutSearch::Exit> LayoutSearch::FindExits(const Placement& from, int corridor) {
    std::vector<DoorLine> doors = from.Template->Doors();
    _random.Shuffle(doors);

    std::vector<Exit> exits;
    for (const DoorLine& door : doors) {
        const DoorLine near = door.Moved(from.Origin).Opposite();
        for (const RoomTemplate* candidate : _description.Corridors[corridor].Between.Candidates) {
            const std::vector<DoorLine>& ends = candidate->Doors();
            // Either end may be the near one, so a template can be laid both ways round.
            for (std::size_t end = 0; end < 2; ++end) {
                if (ends.at(end).Facing != near.Facing) continue;
                const Vec2i origin = near.From - ends[end].From;
                const Exit exit{corridor, from.Room, candidate, origin, near, ends.at(1 - end).Moved(origin)};
                if (IsFree(exit)) exits.push_back(exit);
            }
        }
    }
    return exits;
}

// Skips the first list, since Fit has already seated the room on it. Each other list gives its
// first fitting exit, and earlier picks are not revised. On failure the entries stay partly
// filled, and Fit drops the placement.
bool LayoutSearch::Connect(Placement& room, const std::vector<std::vector<Exit>>& exits) const {
    const auto arrives = [&](const Exit& exit) {
        return room.Template->HasDoor(exit.Far.Opposite().Moved(room.Origin * -1)) &&
               std::ranges::none_of(room.Entries, [&](const Exit& entry) { return Clash(entry, exit); });
    };
    for (const auto& choices : exits | std::views::drop(1)) {
        const auto found = std::ranges::find_if(choices, arrives);
        if (found == choices.end()) return false;
        room.Entries.push_back(*found);
    }
    return true;
}

// Compares full bounds, so a room may not even share a wall with what is already placed.
bool LayoutSearch::IsFree(const CellRect& roomBounds) const {
    const auto isInTheWay = [&](const auto& other) {
        return roomBounds.Overlaps(other.Template->Bounds().Moved(other.Origin));
    };
    return std::ranges::none_of(_placed, [&](const Placement& other) {
        return isInTheWay(other) || std::ranges::any_of(other.Entries, isInTheWay);
    });
}

bool LayoutSearch::IsFree(const Exit& exit) const {
    const CellRect bounds = exit.Template->Bounds().Moved(exit.Origin);
    return std::ranges::none_of(_placed, [&](const Placement& other) {
        // A corridor's bounds reach into the room that it leaves, so that room does not count as
        // an obstacle.
        if (other.Room != exit.Room && bounds.Overlaps(other.Template->Bounds().Moved(other.Origin))) return true;
        return std::ranges::any_of(other.Entries, [&](const Exit& entry) { return Clash(entry, exit); });
    });
}

/// Two corridors may share a wall, since they often leave the same room.
bool LayoutSearch::Clash(const Exit& a, const Exit& b) {
    // Take two corridors with bounds from 0 to 4 across and floor from 1 to 3. At an offset of 3
    // they share one column of wall and do not clash; at 2, the second one's wall lies on the
    // first one's floor, and they do.
    const Vec2i offset = b.Origin - a.Origin;
    return a.Template->Floor().Overlaps(b.Template->Bounds().Moved(offset)) ||
           a.Template->Bounds().Overlaps(b.Template->Floor().Moved(offset));
}

std::optional<LevelLayout> LayoutSearch::Result() const {
    if (!IsSolved()) return std::nullopt;

    // Rooms keep their numbers and corridors follow: with 5 rooms, corridor 2 becomes entry 7.
    // GeneratedLevel depends on this order when it cuts doorways.
    LevelLayout layout(_description.Rooms.size() + _description.Corridors.size());
    for (const Placement& room : _placed) {
        // The assignment replaces the doors too, so rooms must be visited in the order of
        // placement: the neighbour that Join adds a door to has then been filled in already.
        layout[room.Room] = {room.Template, room.Origin, _description.Rooms[room.Room].Kind};
        for (const Exit& entry : room.Entries) {
            const int corridor = static_cast<int>(_description.Rooms.size()) + entry.Corridor;
            layout[corridor] = {entry.Template, entry.Origin, _description.Corridors[entry.Corridor].Between.Kind,
                                true};
            Join(layout, corridor, entry.Near, entry.Room);
            Join(layout, corridor, entry.Far, room.Room);
        }
    }
    return layout;
}

} // namespace Engine
