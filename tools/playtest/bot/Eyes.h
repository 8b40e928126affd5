#pragma once

#include <deque>

#include "engine/base/FlatMap.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

namespace Playtest {

/// A stretch of floor on which the hero would be hurt: a line with round ends, which may be on the move.
struct Danger {
    Engine::Vec2 From;
    Engine::Vec2 To;
    float Radius = 0.0f;

    /// A telegraphed blow is 1.
    float Weight = 1.0f;
    Engine::Vec2 Velocity;

    /// From its edge, that many seconds from now. Below 0 inside it.
    float DistanceTo(Engine::Vec2 point, float seconds) const;
};

/// Sees dangers as a player does: a quarter of a second late, guessing where they have got to since, and now and then
/// not at all.
class Eyes {
public:
    static constexpr int FramesPerLook = 5;

    explicit Eyes(std::uint64_t seed) : _random(seed) {}

    /// To be called every `FramesPerLook` frames. Gives the dangers that the player has had time to react to.
    std::vector<Danger> Look(Engine::Vec2 hero);

private:
    struct Sighting {
        Danger Seen;
        bool IsOverlooked = false;
    };

    struct Glance {
        double Time = 0.0;
        Engine::FlatMap<const Engine::Component*, Sighting> Sightings;
    };

    void LookAtEnemies();
    void LookAtWarnings();
    void LookAtShotsAndTraps(Engine::Vec2 hero);
    void Note(const Engine::Component& thing, Danger danger, float chanceToOverlook = 0.0f);

    Engine::Random _random;

    /// Oldest first.
    std::deque<Glance> _glances;
};

} // namespace Playtest
