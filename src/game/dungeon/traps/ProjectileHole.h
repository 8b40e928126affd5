#pragma once

#include "game/dungeon/traps/ITrap.h"

namespace MyScript {

/// A mouth in a north wall, which glows and then shoots south.
class ProjectileHole final : public PulsingTrap {
public:
    static void Build(Node& container, Engine::Vec2i wall);

    ProjectileHole() : PulsingTrap(TrapType::Projectile) {}

private:
    void OnProjectileShot();
};

} // namespace MyScript
