#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundReading.h"
#include "engine/audio/SoundStream.h"

/// RIFF waves of integer or float samples, read by walking their chunks once, as RIFF lays them out.
namespace Engine::WaveReader {

/// The format and the samples of a wave.
SoundHeaders ReadHeaders(SoundReading::BlockReader& reader);

/// Reads the headers as above, and then the samples of the one chunk that holds them, a piece at a time. Throws
/// `AssetError` for a file that is refused, naming it and saying why.
std::unique_ptr<SoundStream> Open(std::unique_ptr<ByteSource> file, const std::string& path);

} // namespace Engine::WaveReader
