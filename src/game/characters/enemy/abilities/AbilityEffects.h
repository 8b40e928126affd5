#pragma once

#include "engine/base/Color.h"
#include "game/config/enemies/EnemyAbilityVariants.h"

namespace MyScript {

/// Spawns a blast that covers this radius and clears itself away.
void ShowBlast(EnemyEffectType effect, Vec2 centre, float radius);

Engine::Color ColorOf(ProjectileEnemyColorType type);

} // namespace MyScript
