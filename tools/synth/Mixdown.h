#pragma once

#include "synth/Recipe.h"

namespace Synth {

/// The finished sound at the recipe's loudness. An effect ends when it has died away; whatever rings on past the end
/// of a piece of music is heard at its start, so the loop has no seam. Throws `RecipeError` rather than clip.
Sound Mixdown(const Recipe& recipe);

} // namespace Synth
