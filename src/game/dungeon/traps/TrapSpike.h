#pragma once

#include "game/dungeon/traps/ITrap.h"

namespace MyScript {

/// A bed of plates that blush, and then raise their spikes together. It hurts once each time it is met with them up.
class TrapSpike final : public PulsingTrap {
public:
    static void Build(Node& container, const std::vector<Engine::Vec2i>& cells);

    TrapSpike() : PulsingTrap(TrapType::Spike) {}

private:
    Engine::Animator& AddPlate(Vec2 position);
};

} // namespace MyScript
