#pragma once

#include "engine/base/Color.h"
#include "game/config/enemies/EnemyAbilityVariants.h"

namespace MyScript {

/// Spawns a blast that covers this radius and clears itself away.
void ShowBlast(EnemyEffectType effect, Vec2 centre, float radius);

Engine::Color ColorOf(ProjectileEnemyColorType type);

/// Tints every renderer on and under a node.
void TintAll(const Node& node, Engine::Color tint);

} // namespace MyScript
