#pragma once

#include <optional>

#include "engine/levels/FogSheet.h"
#include "engine/levels/GeneratedLevel.h"

namespace Engine {

/// Hides a whole level until its rooms are revealed. Each camera sees it through a sheet on one of its own layers:
///     grid.ShowOn(node.Add<FogSheet>(SortingLayers::Fog));
///     grid.Setup(level);
///     grid.RevealRoom(room, hero);
class FogGrid final : public Singleton<FogGrid> {
public:
    void ShowOn(FogSheet& sheet) const { sheet.Density = _density; }

    /// Covers every cell of the level.
    void Setup(const GeneratedLevel& level);
    void Clear();

    /// As a wave that spreads from a position in game time, or without one at once.
    void RevealRoom(const RoomInstance& room, std::optional<Vec2> waveOrigin = {});
    void RevealRoomAndNeighbours(const RoomInstance& room, std::optional<Vec2> waveOrigin = {});

    float DensityAt(Vec2i cell) const { return (*_density)[cell]; }

private:
    struct Wave {
        CellRect Cells;
        Vec2 Origin;
        float Radius = 0.0f;
    };

    void Update() override;

    /// Says whether the wave has passed all its cells.
    bool Advance(Wave& wave);

    std::shared_ptr<CellGrid<float>> _density = std::make_shared<CellGrid<float>>();
    std::vector<Wave> _waves;
};

} // namespace Engine
