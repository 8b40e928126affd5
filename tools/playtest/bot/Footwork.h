#pragma once

#include "playtest/bot/Eyes.h"
#include "playtest/bot/FloorMap.h"
#include "playtest/bot/Thumbs.h"

namespace Playtest {

/// Weighs where the bot wants to go against what would hurt it on the way, and works the stick and the dash.
class Footwork {
public:
    Footwork(Thumbs& thumbs, const FloorMap& map, std::uint64_t seed)
        : _thumbs(thumbs), _map(map), _random(seed), _eyes(_random.Next()) {}

    /// Once a look. A wish is at most 1 long, and a caution of 0 walks through anything.
    void Move(Engine::Vec2 wish, float caution);

private:
    struct Option {
        Engine::Vec2 Direction;
        float Harm = 0.0f;
        float Cost = 0.0f;
    };

    void Notice();
    bool IsDistracted();
    Option Weigh(Engine::Vec2 direction, Engine::Vec2 wish, float caution) const;
    float HarmAt(Engine::Vec2 point, float seconds) const;
    Engine::Vec2 SafestDash() const;

    Thumbs& _thumbs;
    const FloorMap& _map;
    Engine::Random _random;
    Eyes _eyes;
    std::vector<Danger> _dangers;
    Engine::Vec2 _heading;
    int _distractedLooks = 0;
};

} // namespace Playtest
