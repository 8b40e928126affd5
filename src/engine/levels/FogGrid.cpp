/*
 * Keeps a density per cell, from 1 for hidden to 0 for clear, in a grid that the sheets share. A
 * reveal either clears a room at once or queues a wave, which Update widens and drops once it has
 * passed. Setup and Clear write through the pointer, so that sheets already attached see the
 * change.
 */
#include "engine/levels/FogGrid.h"

#include "engine/scene/Time.h"

namespace Engine {
namespace {

// In cells a second, and in cells.
constexpr float WaveSpeed = 38.0f;
constexpr float WaveFrontWidth = 5.0f;

/// Lights shine a little way beyond the level's walls.
constexpr int Margin = 4;

} // namespace

void FogGrid::Setup(const GeneratedLevel& level) {
    *_density = {level.Bounds().Grown(Margin), 1.0f};
    _waves.clear();
}

void FogGrid::Clear() {
    *_density = {};
    _waves.clear();
}

void FogGrid::RevealRoom(const RoomInstance& room, std::optional<Vec2> waveOrigin) {
    if (waveOrigin) {
        _waves.push_back({room.Bounds(), *waveOrigin});
    } else {
        _density->Fill(room.Bounds(), 0.0f);
    }
}

void FogGrid::RevealRoomAndNeighbours(const RoomInstance& room, std::optional<Vec2> waveOrigin) {
    RevealRoom(room, waveOrigin);
    for (const RoomInstance::Door& door : room.Doors()) RevealRoom(*door.Other, waveOrigin);
}

void FogGrid::Update() {
    for (auto wave = _waves.begin(); wave != _waves.end();) wave = Advance(*wave) ? _waves.erase(wave) : wave + 1;
}

bool FogGrid::Advance(Wave& wave) {
    wave.Radius += WaveSpeed * Time::Delta();
    bool hasPassed = true;
    for (const Vec2i cell : wave.Cells) {
        // With a radius of 20 the front spans distances 15 to 20, so a cell at 17 gets (17 - 15) /
        // 5 = 0.4.
        const float left =
            InverseLerp(wave.Radius - WaveFrontWidth, wave.Radius, Distance(wave.Origin, CentreOf(cell)));
        // The minimum keeps a wave from fogging again what another reveal has cleared.
        _density->Set(cell, std::min(DensityAt(cell), left));
        hasPassed = hasPassed && left <= 0.0f;
    }
    return hasPassed;
}

} // namespace Engine
