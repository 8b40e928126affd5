#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// Adds a child that only the minimap shows, `size` world units across, and that its fog hides.
Node& AddMinimapIcon(Node& owner, Sprite icon, float size, int sortingOrder = 0);

} // namespace MyScript
