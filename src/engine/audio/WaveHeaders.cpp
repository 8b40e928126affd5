#include "engine/audio/WaveHeaders.h"

#include <array>
#include <cstring>
#include <optional>

#include <fmt/format.h>

namespace Engine::WaveHeaders {
namespace {

using namespace SoundReading;

/// A wave that a maker writes has a few chunks beside its format and samples: a list of tags, a cue or two.
constexpr int MostChunks = 64;

struct WaveFormat {
    SampleFormat Format = SampleFormat::Integer;
    std::uint32_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint32_t BlockBytes = 0;

    bool operator==(const WaveFormat&) const = default;
};

/// The tags of the formats that carry their samples as they are. The rest of an extensible format's subformat, after
/// the tag, is the same for every one.
constexpr std::uint32_t IntegerTag = 1;
constexpr std::uint32_t FloatTag = 3;
constexpr std::uint32_t ExtensibleTag = 0xfffe;
constexpr std::string_view SubformatEnd("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);

std::string_view CompressionOf(std::uint32_t tag) {
    switch (tag) {
        case 2: return "ADPCM";
        case 6: return "A-law";
        case 7: return "\xc2\xb5-law";
        case 0x11: return "IMA ADPCM";
        case 0x55: return "MPEG";
        default: return "compressed";
    }
}

/// The tag of the samples' format. An extensible format gives it again in the first bytes of its subformat.
std::uint32_t TagOf(std::span<const unsigned char> fields, std::uint32_t length) {
    const std::uint32_t tag = LittleEndian(fields.subspan(0, 2));
    if (tag != ExtensibleTag) return tag;
    if (length < 40 || LittleEndian(fields.subspan(16, 2)) < 22) RefuseDamaged();
    const bool isPlain = std::memcmp(fields.data() + 26, SubformatEnd.data(), SubformatEnd.size()) == 0;
    return isPlain ? LittleEndian(fields.subspan(24, 2)) : 0;
}

void CheckSampleBits(SampleFormat format, std::uint32_t bits) {
    // SDL decodes floats of 32 bits only.
    const bool isFit = format == SampleFormat::Float ? bits == 32 : bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!isFit)
        Refuse(
            fmt::format("its samples are of {} bits, and a sound's may be of 8, 16, 24 or 32, or floats of 32", bits));
}

/// The format, the channels, the rate, the bytes a second and a frame, and the bits of a sample, and after them in an
/// extensible format, the subformat.
WaveFormat ReadFormat(BlockReader& reader, std::uint64_t chunk, std::uint32_t length) {
    std::array<unsigned char, 40> bytes{};
    const std::size_t read = std::min<std::size_t>(length, bytes.size());
    if (length < 16 || !reader.Read(chunk + 8, std::span(bytes).first(read))) RefuseDamaged();
    const std::span<const unsigned char> fields(bytes);
    const std::uint32_t tag = TagOf(fields, length);
    if (tag != IntegerTag && tag != FloatTag)
        Refuse(fmt::format("it is a WAV of {} samples, and {}", CompressionOf(tag), RuleOf(SoundType::Wave)));
    const WaveFormat format{tag == FloatTag ? SampleFormat::Float : SampleFormat::Integer,
                            LittleEndian(fields.subspan(2, 2)), LittleEndian(fields.subspan(4, 4)),
                            LittleEndian(fields.subspan(12, 2))};
    const std::uint32_t bits = LittleEndian(fields.subspan(14, 2));
    CheckChannels(format.Channels);
    CheckRate(format.Rate);
    CheckSampleBits(format.Format, bits);
    if (format.BlockBytes != format.Channels * bits / 8 ||
        LittleEndian(fields.subspan(8, 4)) != std::uint64_t{format.Rate} * format.BlockBytes)
        Refuse("its format gives sizes that do not agree with its channels, rate and bits");
    return format;
}

/// Where a walk through the chunks of a wave found the one that gives its format and the one that holds its samples.
struct ChunkPlaces {
    WaveFormat Found;
    std::optional<std::uint64_t> Format;
    std::optional<std::uint64_t> Samples;
    std::uint32_t SamplesLength = 0;

    bool operator==(const ChunkPlaces&) const = default;
};

/// What a walk found, and why the file is refused where the walk met a chunk that claims more than the file holds.
struct ChunkWalk {
    ChunkPlaces Places;
    std::string Overlong;
};

[[noreturn]] void RefuseSecondChunk() {
    Refuse("it has more than one chunk of format or of samples, which decoders read differently");
}

/// A chunk may claim no more than the file holds after its header, since the decoders take room for a chunk as it
/// claims before they read it: one of 4 GiB after the samples of a small wave was asked for whole.
std::string Overlong(std::string_view name, std::uint32_t length, std::uint64_t held) {
    if (name == "data")
        return fmt::format("it claims {} bytes of samples, and holds {} after the header of their chunk", length, held);
    return fmt::format("a chunk of it claims {} bytes, and the file holds {} after its header", length, held);
}

/// The decoders do not agree on which of several chunks of format or of samples they take, nor on where a chunk of an
/// odd length ends, since only one passes over the byte of padding that follows it. So the chunks are walked both
/// ways, and the walk stops at the second of a kind. Each format chunk that is met is read, since a decoder that takes
/// the last would read it.
ChunkWalk WalkChunks(BlockReader& reader, bool isPadded) {
    ChunkWalk walk;
    ChunkPlaces& places = walk.Places;
    int chunks = 0;
    for (std::uint64_t chunk = 12;;) {
        std::array<unsigned char, 8> header{};
        if (!reader.Read(chunk, header)) break;
        if (++chunks > MostChunks)
            Refuse(fmt::format("it has more than {} chunks, and a wave may have {} at most", MostChunks, MostChunks));
        const std::string_view name(reinterpret_cast<const char*>(header.data()), 4);
        const std::uint32_t length = LittleEndian(std::span(header).subspan(4));
        // A walk that steps wrongly past an odd chunk reads what follows it as a header, which may claim anything, so
        // the file is refused for this only once the other walk has told what it found.
        if (const std::uint64_t held = reader.Size() - (chunk + 8); length > held) {
            walk.Overlong = Overlong(name, length, held);
            break;
        }
        if (name == "fmt ") {
            const WaveFormat format = ReadFormat(reader, chunk, length);
            if (places.Format) RefuseSecondChunk();
            places.Format = chunk;
            places.Found = format;
        }
        if (name == "data") {
            if (places.Samples) RefuseSecondChunk();
            places.Samples = chunk;
            places.SamplesLength = length;
        }
        chunk += 8 + std::uint64_t{length} + (isPadded ? length & 1 : 0);
    }
    return walk;
}

} // namespace

SoundHeaders ReadHeaders(BlockReader& reader) {
    const ChunkWalk padded = WalkChunks(reader, true);
    const ChunkWalk unpadded = WalkChunks(reader, false);
    if (padded.Places != unpadded.Places) RefuseSecondChunk();
    for (const ChunkWalk* walk : {&padded, &unpadded}) {
        if (!walk->Overlong.empty()) Refuse(walk->Overlong);
    }
    const ChunkPlaces& places = padded.Places;
    if (!places.Format || !places.Samples) RefuseDamaged();
    const WaveFormat& format = places.Found;
    return {format.Format, static_cast<int>(format.Channels), format.Rate, places.SamplesLength / format.BlockBytes};
}

} // namespace Engine::WaveHeaders
