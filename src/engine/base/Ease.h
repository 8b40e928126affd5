#pragma once

#include "engine/base/NamedEnum.h"

namespace Engine {

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack);

/// Reshapes a progress from 0 to 1. Both ends stay where they are.
float Eased(Ease ease, float t);

} // namespace Engine
