#include "synth/SoundFile.h"

#include "synth/Vorbis.h"

namespace Synth {
namespace {

/// As good as the samples to the ear, at a tenth of their size.
constexpr float Quality = 6.0f;

constexpr double LongestUncompressed = 1.0;

} // namespace

SoundFile ToFile(const Recipe& recipe, const Sound& sound) {
    if (recipe.IsLoop || static_cast<double>(sound.size()) > LongestUncompressed * SampleRate)
        return {".ogg", ToVorbis(sound, Quality, recipe.IsLoop)};
    return {".wav", ToWave(sound)};
}

} // namespace Synth
