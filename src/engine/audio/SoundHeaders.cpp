/*
 * Matches a sound file's first bytes against the type that its path names, then hands it to the
 * Ogg Vorbis or the wave reader. The checks give up by throwing `Refused`, which must not leave
 * the reader: `ReadSoundHeaders` turns it into the `Refusal` text, and `OpenSound` into an
 * `AssetError` that names the path. Both go through `CheckKind` before a format's reader sees the
 * file.
 */
#include "engine/audio/SoundHeaders.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/audio/OggVorbis.h"
#include "engine/audio/OtherKinds.h"
#include "engine/audio/SoundReading.h"
#include "engine/audio/WaveReader.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace SoundReading {

[[noreturn]] void Refuse(std::string reason) {
    throw Refused{std::move(reason)};
}

[[noreturn]] void RefuseDamaged() {
    Refuse("it is not a sound that can be decoded (a header is damaged)");
}

std::string_view RuleOf(SoundType type) {
    return type == SoundType::Vorbis ? "an .ogg file must be Ogg Vorbis"
                                     : "a .wav file must be a WAV of PCM or float samples";
}

void CheckRate(long rate) {
    if (rate < LowestRate || rate > HighestRate)
        Refuse(fmt::format("it is sampled at {} Hz, and a sound may be sampled at {} to {} Hz", rate, LowestRate,
                           HighestRate));
}

void CheckChannels(long channels) {
    if (channels < 1 || channels > MostChannels)
        Refuse(fmt::format("it has {} channels, and a sound may have 1 to {}", channels, MostChannels));
}

// Goes from the last byte to the first, so 44 AC 00 00 gives 0xAC44, which is 44100. Beyond four
// bytes, the highest are shifted out and lost.
std::uint32_t LittleEndian(std::span<const unsigned char> bytes) {
    std::uint32_t value = 0;
    for (std::size_t byte = bytes.size(); byte-- > 0;) value = value << 8 | bytes[byte];
    return value;
}

bool BlockReader::Read(std::uint64_t place, std::span<unsigned char> bytes) {
    // The first test keeps the unsigned subtraction from wrapping. A field across the block's end
    // loads again from its own place: 8 bytes at 65532 reach 65540, past a block of 65536 read
    // from 0.
    if (place < _start || place - _start + bytes.size() > _filled) {
        _start = place;
        _filled = _file.Read(place, _block);
        // A request longer than the block fails too, however long the file is.
        if (bytes.size() > _filled) return false;
    }
    std::memcpy(bytes.data(), _block.data() + (place - _start), bytes.size());
    return true;
}

std::string BlockReader::Start(std::size_t count) {
    std::string start(std::min<std::uint64_t>(count, Size()), '\0');
    Read(0, std::span(reinterpret_cast<unsigned char*>(start.data()), start.size()));
    return start;
}

} // namespace SoundReading

namespace {

using namespace SoundReading;

/// Enough for the furthest tag that tells another kind of sound: a tracker module's, 1080 bytes in.
constexpr std::size_t KindBytes = 1084;

/// Where the file's content is of the kind that its name says, what that kind is; otherwise it is refused, named by
/// what it is.
std::string_view CheckKind(BlockReader& reader, SoundType type) {
    const std::string start = reader.Start(KindBytes);
    const std::string_view kind = OtherKinds::KindOf(start);
    // Only the container is compared for an .ogg, so one that holds another codec passes here.
    if ((type == SoundType::Vorbis && kind == "Ogg") || (type == SoundType::Wave && kind == "a WAV")) return kind;
    if (kind.empty()) Refuse(fmt::format("it is not a sound that can be decoded, and {}", RuleOf(type)));
    Refuse(fmt::format("it is {}, and {}", kind == "Ogg" ? OtherKinds::FirstCodecOf(start) : kind, RuleOf(type)));
}

SoundHeaders Read(ByteSource& file, SoundType type) {
    BlockReader reader(file);
    if (CheckKind(reader, type) == "Ogg") return OggVorbis::ReadHeaders(file);
    return WaveReader::ReadHeaders(reader);
}

} // namespace

std::size_t HeldBytes::Read(std::uint64_t place, std::span<unsigned char> bytes) {
    // Keeps the subtraction below from wrapping for a place past the end.
    if (place >= _bytes.size()) return 0;
    const std::size_t count = std::min<std::size_t>(bytes.size(), _bytes.size() - place);
    std::memcpy(bytes.data(), _bytes.data() + place, count);
    return count;
}

SoundType TypeOf(const std::string& path) {
    // Case counts: a path ending in ".OGG" is refused.
    if (path.ends_with(".ogg")) return SoundType::Vorbis;
    if (path.ends_with(".wav")) return SoundType::Wave;
    throw AssetError(path, "it is named as neither Ogg Vorbis (.ogg) nor WAV (.wav)");
}

SoundHeaders ReadSoundHeaders(ByteSource& file, SoundType type) {
    try {
        return Read(file, type);
    } catch (const Refused& refused) {
        // The other fields keep their defaults, so callers look at `Refusal` before they use them.
        return {.Refusal = refused.Reason};
    }
}

std::unique_ptr<SoundStream> OpenSound(std::unique_ptr<ByteSource> file, const std::string& path) {
    const SoundType type = TypeOf(path);
    try {
        BlockReader reader(*file);
        // `reader` refers to the source that is moved away here, so it is not used again.
        if (CheckKind(reader, type) == "a WAV") return WaveReader::Open(std::move(file), path);
        return OggVorbis::Open(std::move(file), path);
    } catch (const Refused& refused) {
        throw AssetError(path, refused.Reason);
    }
}

} // namespace Engine
