#pragma once

#include "game/config/enemies/EnemyStatsSO.h"

namespace MyScript {

/// Makes the template of any kind of enemy from its entry, which must outlive what is built.
void BuildEnemy(Node& node, const EnemyStatsSO& kind);

} // namespace MyScript
