#pragma once

#include "synth/Sound.h"

namespace Synth {

// Each gives only what comes back, cut to the length of what went in.

/// A stone hall in which a sound takes `seconds` to fall by 60 dB.
Sound Reverberate(const Sound& sound, float seconds);

/// Repeats that cross from side to side, each duller than the last.
Sound Echo(const Sound& sound, float seconds);

} // namespace Synth
