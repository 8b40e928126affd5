#pragma once

#include <random>
#include <string>

#include "synth/Vorbis.h"

namespace Engine {

/// Bytes that no decoder takes, the same in every run.
inline std::string RandomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// A few kilobytes of Ogg Vorbis that decode to a minute of silence: fine as music, and far too long for an effect.
inline std::string QuietMinute() {
    return Synth::ToVorbis(Synth::Sound(std::size_t{60} * Synth::SampleRate), 6.0f, false);
}

} // namespace Engine
