#include "engine/audio/WaveReader.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/Assets.h"

namespace Engine::WaveReader {
namespace {

using namespace SoundReading;

/// A wave that a maker writes has a few chunks beside its format and samples: a list of tags, a cue or two.
constexpr int MostChunks = 64;

struct WaveFormat {
    SampleFormat Format = SampleFormat::Integer;
    std::uint32_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint32_t BlockBytes = 0;
    std::uint32_t Bits = 0;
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
                            LittleEndian(fields.subspan(12, 2)), LittleEndian(fields.subspan(14, 2))};
    CheckChannels(format.Channels);
    CheckRate(format.Rate);
    CheckSampleBits(format.Format, format.Bits);
    if (format.BlockBytes != format.Channels * format.Bits / 8 ||
        LittleEndian(fields.subspan(8, 4)) != std::uint64_t{format.Rate} * format.BlockBytes)
        Refuse("its format gives sizes that do not agree with its channels, rate and bits");
    return format;
}

/// The one chunk of format and the one of samples.
struct WaveLayout {
    WaveFormat Format;
    /// Where the samples begin, and how many whole frames they make.
    std::uint64_t Samples = 0;
    std::uint64_t Frames = 0;
};

/// Which of several chunks of format or of samples holds the sound is a guess that readers make differently.
[[noreturn]] void RefuseSecondChunk() {
    Refuse("it has more than one chunk of format or of samples, which decoders read differently");
}

/// A chunk's length is all that says where the next one begins, so one that claims more than the file holds after
/// its header speaks of bytes that the file never had.
[[noreturn]] void RefuseOverlong(std::string_view name, std::uint32_t length, std::uint64_t held) {
    if (name == "data")
        Refuse(
            fmt::format("it claims {} bytes of samples, and holds {} after the header of their chunk", length, held));
    Refuse(fmt::format("a chunk of it claims {} bytes, and the file holds {} after its header", length, held));
}

/// Each chunk is its header and its bytes, then a byte of padding after an odd length, so that the next begins at an
/// even place. Only the format and the samples are read: tags, cues, loops and whatever else a maker adds are passed
/// over, whatever they say. Chunks are counted, never collected, and the walk ends where the file does.
WaveLayout WalkChunks(BlockReader& reader) {
    std::optional<WaveFormat> format;
    std::optional<std::uint64_t> samples;
    std::uint32_t samplesLength = 0;
    int chunks = 0;
    for (std::uint64_t chunk = 12;;) {
        std::array<unsigned char, 8> header{};
        if (!reader.Read(chunk, header)) break;
        if (++chunks > MostChunks)
            Refuse(fmt::format("it has more than {} chunks, and a wave may have {} at most", MostChunks, MostChunks));
        const std::string_view name(reinterpret_cast<const char*>(header.data()), 4);
        const std::uint32_t length = LittleEndian(std::span(header).subspan(4));
        if (const std::uint64_t held = reader.Size() - (chunk + 8); length > held) RefuseOverlong(name, length, held);
        if (name == "fmt ") {
            if (format) RefuseSecondChunk();
            format = ReadFormat(reader, chunk, length);
        }
        if (name == "data") {
            if (samples) RefuseSecondChunk();
            samples = chunk + 8;
            samplesLength = length;
        }
        chunk += 8 + std::uint64_t{length} + (length & 1);
    }
    if (!format || !samples) RefuseDamaged();
    // A part of a frame at the end has no sample for some of the channels, so it is not heard.
    return {*format, *samples, samplesLength / format->BlockBytes};
}

/// A sample as a float from -1 to 1. Bytes of 8 bits are unsigned, the rest signed, least significant byte first.
float SampleOf(const unsigned char* bytes, const WaveFormat& format) {
    const std::uint32_t value = LittleEndian(std::span(bytes, format.Bits / 8));
    if (format.Format == SampleFormat::Float) return std::bit_cast<float>(value);
    switch (format.Bits) {
        case 8: return (static_cast<float>(value) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<std::int16_t>(value)) / 32768.0f;
        // Shifted up, so that its sign is the top bit's.
        case 24: return static_cast<float>(static_cast<std::int32_t>(value << 8)) / 2147483648.0f;
        default: return static_cast<float>(static_cast<std::int32_t>(value)) / 2147483648.0f;
    }
}

class WaveSound final : public SoundStream {
public:
    WaveSound(std::unique_ptr<ByteSource> file, const std::string& path, const WaveLayout& layout)
        : _file(std::move(file)), _path(path), _layout(layout) {}

    int Channels() const override { return static_cast<int>(_layout.Format.Channels); }
    long Rate() const override { return _layout.Format.Rate; }

    std::size_t Read(std::span<float> interleaved) override {
        const WaveFormat& format = _layout.Format;
        const std::uint64_t frames =
            std::min<std::uint64_t>(interleaved.size() / format.Channels, _layout.Frames - _frame);
        _bytes.resize(frames * format.BlockBytes);
        if (_file->Read(_layout.Samples + _frame * format.BlockBytes, _bytes) != _bytes.size())
            throw AssetError(_path, "its samples cannot be read to their end");
        const std::size_t sampleBytes = format.Bits / 8;
        for (std::size_t sample = 0; sample < frames * format.Channels; ++sample)
            interleaved[sample] = SampleOf(_bytes.data() + sample * sampleBytes, format);
        _frame += frames;
        return frames;
    }

    void Restart() override { _frame = 0; }

private:
    std::unique_ptr<ByteSource> _file;
    std::string _path;
    WaveLayout _layout;
    std::uint64_t _frame = 0;
    std::vector<unsigned char> _bytes;
};

} // namespace

SoundHeaders ReadHeaders(BlockReader& reader) {
    const WaveLayout layout = WalkChunks(reader);
    const WaveFormat& format = layout.Format;
    return {format.Format, static_cast<int>(format.Channels), format.Rate, layout.Frames};
}

std::unique_ptr<SoundStream> Open(std::unique_ptr<ByteSource> file, const std::string& path) {
    try {
        BlockReader reader(*file);
        const WaveLayout layout = WalkChunks(reader);
        return std::make_unique<WaveSound>(std::move(file), path, layout);
    } catch (const Refused& refused) {
        throw AssetError(path, refused.Reason);
    }
}

} // namespace Engine::WaveReader
