#pragma once

#include "engine/audio/SoundReading.h"

namespace Engine::WaveHeaders {

/// The format and the samples of a RIFF wave, found by walking its chunks.
SoundHeaders ReadHeaders(SoundReading::BlockReader& reader);

} // namespace Engine::WaveHeaders
