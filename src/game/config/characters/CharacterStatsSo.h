#pragma once

#include <string>

namespace MyScript {

/// What the configurations of heroes and enemies have in common.
struct CharacterStatsSo {
    /// The model plays a death clip that ends in `OnDeathAnimationDone`. Without one it slumps and fades away.
    bool HasDeathAnimation = false;
    std::string CharacterName;
};

} // namespace MyScript
