#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// Fills a node with a dim, torchlit wall of the crypt, for the menu to stand on.
void BuildBackdrop(Node& parent);

/// The cover that hides the start and each change of floor, with the logo on it.
void BuildLoadingScreen(Node& parent);

} // namespace MyScript
