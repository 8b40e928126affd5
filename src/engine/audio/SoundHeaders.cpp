#include "engine/audio/SoundHeaders.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/audio/OggVorbis.h"
#include "engine/audio/SoundKinds.h"
#include "engine/audio/SoundReading.h"
#include "engine/audio/WaveHeaders.h"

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

std::uint32_t LittleEndian(std::span<const unsigned char> bytes) {
    std::uint32_t value = 0;
    for (std::size_t byte = bytes.size(); byte-- > 0;) value = value << 8 | bytes[byte];
    return value;
}

bool BlockReader::Read(std::uint64_t place, std::span<unsigned char> bytes) {
    if (place < _start || place - _start + bytes.size() > _filled) {
        _start = place;
        _filled = _file.Read(place, _block);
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

SoundHeaders Read(ByteSource& file, SoundType type) {
    BlockReader reader(file);
    const std::string start = reader.Start(1084);
    const std::string_view kind = SoundKinds::KindOf(start);
    if (type == SoundType::Vorbis && kind == "Ogg") return OggVorbis::ReadHeaders(file);
    if (type == SoundType::Wave && kind == "a WAV") return WaveHeaders::ReadHeaders(reader);
    if (kind.empty()) Refuse(fmt::format("it is not a sound that can be decoded, and {}", RuleOf(type)));
    Refuse(fmt::format("it is {}, and {}", kind == "Ogg" ? "Ogg Vorbis" : kind, RuleOf(type)));
}

} // namespace

std::size_t HeldBytes::Read(std::uint64_t place, std::span<unsigned char> bytes) {
    if (place >= _bytes.size()) return 0;
    const std::size_t count = std::min<std::size_t>(bytes.size(), _bytes.size() - place);
    std::memcpy(bytes.data(), _bytes.data() + place, count);
    return count;
}

SoundHeaders ReadSoundHeaders(ByteSource& file, SoundType type) {
    try {
        return Read(file, type);
    } catch (const Refused& refused) {
        return {.Refusal = refused.Reason};
    }
}

} // namespace Engine
