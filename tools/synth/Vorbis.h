#pragma once

#include <string_view>

#include "synth/Sound.h"

namespace Synth {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many frames as the sound has, so music that loops by
/// seeking back to its start has no gap. A loop's start is coded as what follows its end. `quality` runs from 0 to 10,
/// as users of the format know it.
std::string ToVorbis(const Sound& sound, float quality, bool isLoop);

/// The same with as many channels and at such a rate as the format allows: the even channels carry the sound's left
/// and the odd its right, and each frame of the sound is a frame at that rate.
std::string ToVorbis(const Sound& sound, float quality, int channels, long rate);

/// Throws `std::runtime_error` for bytes that are not a stereo Ogg Vorbis file at the sample rate.
Sound FromVorbis(std::string_view bytes);

} // namespace Synth
