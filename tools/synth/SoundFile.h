#pragma once

#include "synth/Recipe.h"

namespace Synth {

/// What the game reads: music, and any sound long enough for its size to count, compressed; short effects, which may
/// play many times a second, as plain samples.
struct SoundFile {
    std::string Extension;
    std::string Bytes;
};

SoundFile ToFile(const Recipe& recipe, const Sound& sound);

} // namespace Synth
