#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// Replaces the rows under `content` with one for each stat and effect that an item has at a level. A value is
/// coloured by how it compares with the item's base value, which follows it wherever the two can differ.
/// An `owned` weapon also lists the stats that only the run's bonuses give it.
void ShowItemStatRows(Node& content, const ItemBaseStatsSo& item, int level, const ItemStats* owned);

} // namespace MyScript
