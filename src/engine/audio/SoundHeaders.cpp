#include "engine/audio/SoundHeaders.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/OggVorbis.h"
#include "engine/audio/SoundKinds.h"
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

/// Enough for the furthest tag that tells another kind of sound: a tracker module's, 1080 bytes in.
constexpr std::size_t KindBytes = 1084;

/// Where the file's content is of the kind that its name says, what that kind is; otherwise it is refused, named by
/// what it is.
std::string_view CheckKind(BlockReader& reader, SoundType type) {
    const std::string start = reader.Start(KindBytes);
    const std::string_view kind = SoundKinds::KindOf(start);
    if ((type == SoundType::Vorbis && kind == "Ogg") || (type == SoundType::Wave && kind == "a WAV")) return kind;
    if (kind.empty()) Refuse(fmt::format("it is not a sound that can be decoded, and {}", RuleOf(type)));
    Refuse(fmt::format("it is {}, and {}", kind == "Ogg" ? SoundKinds::FirstCodecOf(start) : kind, RuleOf(type)));
}

SoundHeaders Read(ByteSource& file, SoundType type) {
    BlockReader reader(file);
    if (CheckKind(reader, type) == "Ogg") return OggVorbis::ReadHeaders(file);
    return WaveReader::ReadHeaders(reader);
}

/// What libvorbisfile's error means.
std::string_view VorbisError(long error) {
    switch (error) {
        case OV_EREAD: return "it cannot be read";
        case OV_EBADHEADER: return "a header is damaged";
        case OV_EVERSION: return "it is of a version of Vorbis that the decoder does not know";
        case OV_EBADLINK: return "a stream is damaged";
        case OV_EIMPL: return "it uses what the decoder does not implement";
        default: return "the decoder failed";
    }
}

AssetError Undecodable(const std::string& path, std::string_view why) {
    return {path, fmt::format("it is not a sound that can be decoded ({})", why)};
}

/// Ogg Vorbis decoded with libvorbisfile, from bytes that the reader of headers has taken.
class VorbisFileSound final : public DecodedSound {
public:
    VorbisFileSound(std::unique_ptr<ByteSource> file, const std::string& path) : _file(std::move(file)), _path(path) {
        const int opened = ov_open_callbacks(this, &_vorbis, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes});
        if (opened != 0) throw Undecodable(path, VorbisError(opened));
        _format = *ov_info(&_vorbis, -1);
    }
    ~VorbisFileSound() override { ov_clear(&_vorbis); }
    VorbisFileSound(const VorbisFileSound&) = delete;
    VorbisFileSound& operator=(const VorbisFileSound&) = delete;

    int Channels() const override { return _format.channels; }
    long Rate() const override { return _format.rate; }

    std::size_t Read(std::span<float> interleaved) override {
        for (;;) {
            float** channels = nullptr;
            int section = 0;
            const int most = static_cast<int>(interleaved.size() / static_cast<std::size_t>(_format.channels));
            const long count = ov_read_float(&_vorbis, &channels, most, &section);
            if (count == OV_HOLE) continue;
            if (count < 0) throw Undecodable(_path, VorbisError(count));
            const vorbis_info& part = *ov_info(&_vorbis, section);
            if (part.channels != _format.channels || part.rate != _format.rate)
                throw Undecodable(_path, "its streams differ in their rate or channels");
            for (long frame = 0; frame < count; ++frame) {
                for (int channel = 0; channel < _format.channels; ++channel)
                    interleaved[static_cast<std::size_t>(frame * _format.channels + channel)] =
                        channels[channel][frame];
            }
            return static_cast<std::size_t>(count);
        }
    }

    void Restart() override {
        if (ov_raw_seek(&_vorbis, 0) != 0) throw Undecodable(_path, "it cannot be read");
    }

private:
    static std::size_t ReadBytes(void* buffer, std::size_t size, std::size_t count, void* sound) {
        auto& self = *static_cast<VorbisFileSound*>(sound);
        const std::size_t read = self._file->Read(self._place, {static_cast<unsigned char*>(buffer), size * count});
        self._place += read;
        return read / std::max<std::size_t>(size, 1);
    }

    static int SeekBytes(void* sound, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<VorbisFileSound*>(sound);
        const auto size = static_cast<ogg_int64_t>(self._file->Size());
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(self._place)
                                                      : size;
        if (base + offset < 0) return -1;
        self._place = static_cast<std::uint64_t>(std::min(base + offset, size));
        return 0;
    }

    static long TellBytes(void* sound) { return static_cast<long>(static_cast<VorbisFileSound*>(sound)->_place); }

    std::unique_ptr<ByteSource> _file;
    std::string _path;
    std::uint64_t _place = 0;
    OggVorbis_File _vorbis{};
    vorbis_info _format{};
};

} // namespace

std::size_t HeldBytes::Read(std::uint64_t place, std::span<unsigned char> bytes) {
    if (place >= _bytes.size()) return 0;
    const std::size_t count = std::min<std::size_t>(bytes.size(), _bytes.size() - place);
    std::memcpy(bytes.data(), _bytes.data() + place, count);
    return count;
}

SoundType TypeOf(const std::string& path) {
    if (path.ends_with(".ogg")) return SoundType::Vorbis;
    if (path.ends_with(".wav")) return SoundType::Wave;
    throw AssetError(path, "it is named as neither Ogg Vorbis (.ogg) nor WAV (.wav)");
}

SoundHeaders ReadSoundHeaders(ByteSource& file, SoundType type) {
    try {
        return Read(file, type);
    } catch (const Refused& refused) {
        return {.Refusal = refused.Reason};
    }
}

std::unique_ptr<DecodedSound> OpenSound(std::unique_ptr<ByteSource> file, const std::string& path) {
    const SoundType type = TypeOf(path);
    try {
        BlockReader reader(*file);
        if (CheckKind(reader, type) == "a WAV") return WaveReader::Open(std::move(file), path);
        OggVorbis::ReadHeaders(*file);
        return std::make_unique<VorbisFileSound>(std::move(file), path);
    } catch (const Refused& refused) {
        throw AssetError(path, refused.Reason);
    }
}

} // namespace Engine
