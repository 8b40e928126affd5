#pragma once

#include "engine/scene/Node.h"

namespace Engine {

inline constexpr int LayerCount = std::numeric_limits<LayerMask>::digits;

/// For each layer, the layers that it meets.
using LayerMatrix = std::array<LayerMask, LayerCount>;

} // namespace Engine
