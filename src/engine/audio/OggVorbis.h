#pragma once

#include "engine/audio/SoundHeaders.h"

namespace Engine::OggVorbis {

/// Every stream that a page begins must be Vorbis, and no more than a sound may chain. Since each is whole before the
/// next begins, only the stream that began last is read.
SoundHeaders ReadHeaders(ByteSource& file);

} // namespace Engine::OggVorbis
