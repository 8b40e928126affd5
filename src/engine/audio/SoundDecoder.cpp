#include "engine/audio/SoundDecoder.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/SoundHeaders.h"
#include "engine/host/Files.h"
#include "engine/storage/Assets.h"

namespace Engine::SoundDecoder {
namespace {

constexpr int BufferFrames = 512;

/// An effect is held whole once it is decoded, so it may last no longer than this: four times the longest that the
/// game ships (2.4 s), and short enough that every effect at this length would hold well under 100 MiB.
constexpr int LongestEffectSeconds = 10;

/// A file as the reader of headers takes it, a block at a time.
class FileBytes final : public ByteSource {
public:
    explicit FileBytes(SDL_RWops* file) : _file(file), _size(std::max<Sint64>(SDL_RWsize(file), 0)) {}

    std::uint64_t Size() const override { return _size; }

    std::size_t Read(std::uint64_t place, std::span<unsigned char> bytes) override {
        const auto at = static_cast<Sint64>(place);
        return SDL_RWseek(_file, at, RW_SEEK_SET) == at ? SDL_RWread(_file, bytes.data(), 1, bytes.size()) : 0;
    }

private:
    SDL_RWops* _file;
    std::uint64_t _size;
};

/// Throws `AssetError` for a file that is not of the type that its name says, or whose headers would have a decoder
/// take more room or go deeper than it can, or fail, before a sample is decoded.
SoundHeaders CheckHeaders(SDL_RWops* file, const std::string& path, Mix_MusicType type) {
    FileBytes bytes(file);
    SoundHeaders headers = ReadSoundHeaders(bytes, type == MUS_OGG ? SoundType::Vorbis : SoundType::Wave);
    if (!headers.Refusal.empty()) throw AssetError(path, headers.Refusal);
    return headers;
}

/// `why` is what the library that failed said of it. SDL keeps its last error until another takes its place, so each
/// call to it whose error is told is made just after `SDL_ClearError`.
AssetError Undecodable(const std::string& path, std::string_view why) {
    return {path, why.empty() ? "it is not a sound that can be decoded"
                              : fmt::format("it is not a sound that can be decoded ({})", why)};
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

AssetError TooLong(const std::string& path, double seconds) {
    return {path, fmt::format("it lasts {} seconds, and an effect may last {} at most", std::ceil(seconds),
                              LongestEffectSeconds)};
}

AssetError NotAnEffect(const std::string& path) {
    return {path, "it is not a sound that can be decoded as an effect, which is Ogg Vorbis or WAV"};
}

/// Throws `AssetError` for a file that could not be opened, with what SDL said of it.
Owned<SDL_RWops> Opened(SDL_RWops* file, const std::string& path) {
    if (!file) throw AssetError(path, SDL_GetError());
    return {file, [](SDL_RWops* open) { SDL_RWclose(open); }};
}

/// Throws `AssetError` for a file that is missing or refused.
Owned<SDL_RWops> OpenFile(const std::string& path) {
    return Opened(OpenAsset(path), path);
}

Owned<SDL_RWops> FromBytes(std::string_view bytes, const std::string& path) {
    SDL_ClearError();
    return Opened(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), path);
}

/// A file is decoded as what its name says it is, since a decoder that guessed from its content could be one for a
/// format that the game neither ships nor checks.
Mix_MusicType TypeOf(const std::string& path) {
    if (path.ends_with(".ogg")) return MUS_OGG;
    if (path.ends_with(".wav")) return MUS_WAV;
    throw AssetError(path, "it is named as neither Ogg Vorbis (.ogg) nor WAV (.wav)");
}

/// SDL_mixer's loader of whole sounds guesses from the content, so it is given only what begins as a wave.
Owned<Mix_Chunk> LoadWave(SDL_RWops* file, const std::string& path) {
    Owned<Mix_Chunk> samples(nullptr, Mix_FreeChunk);
    SDL_ClearError();
    if (SDL_RWseek(file, 0, RW_SEEK_SET) == 0) samples.reset(Mix_LoadWAV_RW(file, 0));
    if (!samples) throw Undecodable(path, SDL_GetError());
    return samples;
}

/// A wave gives its length by the samples that it holds, which are all that the decoder reads, so one that would last
/// too long is refused before it takes its room.
Owned<Mix_Chunk> DecodeWave(SDL_RWops* file, const std::string& path, const SoundHeaders& headers) {
    const double seconds = static_cast<double>(headers.Frames) / static_cast<double>(headers.Rate);
    if (seconds > LongestEffectSeconds) throw TooLong(path, seconds);
    return LoadWave(file, path);
}

namespace Vorbis {

std::size_t Read(void* buffer, std::size_t size, std::size_t count, void* file) {
    return SDL_RWread(static_cast<SDL_RWops*>(file), buffer, size, count);
}

int Seek(void* file, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(file), offset, whence) < 0 ? -1 : 0;
}

long Tell(void* file) {
    return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(file)));
}

} // namespace Vorbis

/// An Ogg Vorbis file decoded from its start a piece at a time, converted to the output's format as it goes.
class VorbisDecoding {
public:
    /// `notVorbis` is the refusal of a file that is not Ogg Vorbis at all.
    VorbisDecoding(SDL_RWops* file, const std::string& path, AssetError (*notVorbis)(const std::string& path))
        : _path(path) {
        SDL_RWseek(file, 0, RW_SEEK_SET);
        // What fails to open is cleared by the decoder itself.
        const int opened =
            ov_open_callbacks(file, &_vorbis, nullptr, 0, {Vorbis::Read, Vorbis::Seek, nullptr, Vorbis::Tell});
        if (opened == OV_ENOTVORBIS) throw notVorbis(path);
        if (opened != 0) throw Undecodable(path, VorbisError(opened));
        _format = *ov_info(&_vorbis, -1);
    }
    ~VorbisDecoding() { ov_clear(&_vorbis); }
    VorbisDecoding(const VorbisDecoding&) = delete;
    VorbisDecoding& operator=(const VorbisDecoding&) = delete;

    /// What the pages say, which may be anything.
    double ClaimedSeconds() { return ov_time_total(&_vorbis, -1); }

    /// Decodes until the file ends, or has gone on for more than this long, and says whether it ended.
    bool DecodeFor(long seconds) {
        if (!_converted) Convert();
        const long most = seconds * _format.rate;
        std::vector<float> interleaved;
        int section = 0;
        for (long frames = 0;;) {
            float** channels = nullptr;
            const long count = ov_read_float(&_vorbis, &channels, 4096, &section);
            if (count == 0) return true;
            // A gap in the pages is passed over, as a player would hear it.
            if (count == OV_HOLE) continue;
            if (count < 0) throw Undecodable(_path, VorbisError(count));
            const vorbis_info& part = *ov_info(&_vorbis, section);
            if (part.channels != _format.channels || part.rate != _format.rate)
                throw Undecodable(_path, "its streams differ in their rate or channels");
            frames += count;
            if (frames > most) return false;

            interleaved.resize(static_cast<std::size_t>(count * _format.channels));
            for (long frame = 0; frame < count; ++frame) {
                for (int channel = 0; channel < _format.channels; ++channel)
                    interleaved[static_cast<std::size_t>(frame * _format.channels + channel)] =
                        channels[channel][frame];
            }
            SDL_ClearError();
            if (SDL_AudioStreamPut(_converted.get(), interleaved.data(),
                                   static_cast<int>(interleaved.size() * sizeof(float))) != 0)
                throw Undecodable(_path, SDL_GetError());
        }
    }

    /// What has been decoded, as samples that the output plays.
    Owned<Mix_Chunk> Samples() {
        SDL_AudioStreamFlush(_converted.get());
        // The chunk frees what it was given.
        const int size = SDL_AudioStreamAvailable(_converted.get());
        SDL_ClearError();
        auto* bytes = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(std::max(size, 1))));
        Owned<Mix_Chunk> samples(bytes ? Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(size)) : nullptr, Mix_FreeChunk);
        if (!samples) {
            SDL_free(bytes);
            throw Undecodable(_path, bytes ? SDL_GetError() : "there is not the memory for it");
        }
        samples->allocated = 1;
        SDL_ClearError();
        if (SDL_AudioStreamGet(_converted.get(), bytes, size) != size) throw Undecodable(_path, SDL_GetError());
        return samples;
    }

private:
    void Convert() {
        SDL_ClearError();
        _converted.reset(SDL_NewAudioStream(AUDIO_F32SYS, _format.channels, static_cast<int>(_format.rate),
                                            AUDIO_F32SYS, 2, OutputRate));
        if (!_converted) throw Undecodable(_path, SDL_GetError());
    }

    const std::string& _path;
    OggVorbis_File _vorbis{};
    vorbis_info _format{};
    Owned<SDL_AudioStream> _converted{nullptr, SDL_FreeAudioStream};
};

/// A file's pages may claim any length, so it is decoded a piece at a time, and refused as soon as it has lasted longer
/// than an effect may, whatever it claims.
Owned<Mix_Chunk> DecodeVorbis(SDL_RWops* file, const std::string& path) {
    VorbisDecoding vorbis(file, path, NotAnEffect);
    const double claimed = vorbis.ClaimedSeconds();
    if (claimed > LongestEffectSeconds) throw TooLong(path, claimed);
    if (!vorbis.DecodeFor(LongestEffectSeconds))
        throw AssetError(path, fmt::format("it lasts longer than the {} seconds that an effect may last at most",
                                           LongestEffectSeconds));
    return vorbis.Samples();
}

Owned<Mix_Music> StreamFrom(Owned<SDL_RWops> file, const std::string& path) {
    const Mix_MusicType type = TypeOf(path);
    CheckHeaders(file.get(), path, type);
    SDL_RWseek(file.get(), 0, RW_SEEK_SET);
    // The music closes the file, and so does a failure to open it.
    SDL_ClearError();
    Owned<Mix_Music> music(Mix_LoadMUSType_RW(file.release(), type, 1), Mix_FreeMusic);
    if (!music) throw Undecodable(path, SDL_GetError());
    return music;
}

Owned<Mix_Chunk> EffectFrom(SDL_RWops* file, const std::string& path) {
    const Mix_MusicType type = TypeOf(path);
    const SoundHeaders headers = CheckHeaders(file, path, type);
    if (type == MUS_OGG) return DecodeVorbis(file, path);
    return DecodeWave(file, path, headers);
}

AssetError NotVorbis(const std::string& path) {
    return Undecodable(path, "it is not Ogg Vorbis");
}

} // namespace

bool OpenOutput() {
    // Mixing in floats keeps a sum above full scale intact until the limiter sees it.
    return Mix_OpenAudioDevice(OutputRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0;
}

DecodingOutput::DecodingOutput() {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) return;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    _isOwn = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (_isOwn && OpenOutput()) return;
    if (_isOwn) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(fmt::format("cannot open the sound decoders: {}", SDL_GetError()));
}

DecodingOutput::~DecodingOutput() {
    if (!_isOwn) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Owned<Mix_Music> OpenStream(const std::string& path) {
    return StreamFrom(OpenFile(path), path);
}

Owned<Mix_Chunk> DecodeEffect(const std::string& path) {
    return EffectFrom(OpenFile(path).get(), path);
}

Owned<Mix_Music> OpenStream(std::string_view bytes, const std::string& path) {
    return StreamFrom(FromBytes(bytes, path), path);
}

Owned<Mix_Chunk> DecodeEffect(std::string_view bytes, const std::string& path) {
    return EffectFrom(FromBytes(bytes, path).get(), path);
}

void DecodeOpening(std::string_view bytes, const std::string& path, long seconds) {
    const Owned<Mix_Music> music = OpenStream(bytes, path);
    const Owned<SDL_RWops> file = FromBytes(bytes, path);
    if (TypeOf(path) == MUS_OGG) {
        VorbisDecoding(file.get(), path, NotVorbis).DecodeFor(seconds);
        return;
    }
    // The stream took it as a wave, so it begins as one. The wave decoder takes room for all the samples that a wave
    // claims, while the stream reads them as it plays, so only a wave that claims to be over within the opening is
    // decoded, whole.
    const double claimed = Mix_MusicDuration(music.get());
    if (claimed > 0.0 && claimed <= static_cast<double>(seconds)) LoadWave(file.get(), path);
}

} // namespace Engine::SoundDecoder
