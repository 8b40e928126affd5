#pragma once

#include <string>

#include "engine/base/NamedEnum.h"

namespace MyScript {

/// How a character stands and moves when it is doing nothing else.
NAMED_ENUM(CharacterGait, Walk, Stomp, Hover);

/// What the configurations of heroes and enemies have in common.
struct CharacterStatsSo {
    /// The model plays a death clip that ends in `OnDeathAnimationDone`. Without one it slumps and fades away.
    bool HasDeathAnimation = false;
    std::string CharacterName;
};

} // namespace MyScript
