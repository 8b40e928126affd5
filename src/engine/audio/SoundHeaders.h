#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/SoundStream.h"

namespace Engine {

/// The bytes of a file, wherever they are kept. The reader asks for a block at a time, so that a large file is never
/// held whole.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t Size() const = 0;

    /// Fills `bytes` from the place on, as far as the file goes, and says how many it filled.
    virtual std::size_t Read(std::uint64_t place, std::span<unsigned char> bytes) = 0;
};

/// Bytes that are held already, as a test or a fuzzer holds them.
class HeldBytes final : public ByteSource {
public:
    explicit HeldBytes(std::string_view bytes) : _bytes(bytes) {}

    std::uint64_t Size() const override { return _bytes.size(); }
    std::size_t Read(std::uint64_t place, std::span<unsigned char> bytes) override;

private:
    std::string_view _bytes;
};

/// What a sound file must be, as its name's extension says: `.ogg` or `.wav`.
enum class SoundType { Vorbis, Wave };

/// Throws `AssetError` for a path named as neither.
SoundType TypeOf(const std::string& path);

enum class SampleFormat { Vorbis, Integer, Float };

/// What a sound file is, by its headers alone. A file is taken only in the shapes that the game plays, and only where
/// each header field that sets how much a decoder takes, or how deep it goes, is within bounds that real encoders keep
/// well within.
struct SoundHeaders {
    SampleFormat Format = SampleFormat::Vorbis;
    /// Of the first stream, where the Ogg file chains several.
    int Channels = 0;
    long Rate = 0;
    /// Of a wave, the frames that its chunk of samples holds. Ogg pages may claim any length, so a Vorbis file gives
    /// none here.
    std::uint64_t Frames = 0;
    /// Why the file is refused, in the words that the player is told; empty when it is taken.
    std::string Refusal;
};

/// Reads the headers of a file that must be of this type, and nothing after them but the pages or chunks that begin
/// another stream or hold another header.
SoundHeaders ReadSoundHeaders(ByteSource& file, SoundType type);

/// Opens the sound to be decoded as what its name says it is, never as what its content looks like, once its headers
/// are read as above: an ".ogg" as Ogg Vorbis and a ".wav" as a wave. Throws `AssetError` for a file that is refused,
/// naming it and saying why.
std::unique_ptr<SoundStream> OpenSound(std::unique_ptr<ByteSource> file, const std::string& path);

} // namespace Engine
