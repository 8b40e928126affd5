#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// Gives an enemy that is being built its path finding and its brain. Every kind has the same graph: it finds its way
/// to where it can see the hero, closes in, and then prefers an ability to its basic attack. One that fights from afar
/// sidles about between its shots.
void AddEnemyBrain(Enemy& enemy);

} // namespace MyScript
