#include "engine/audio/SoundDecoder.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include "engine/host/Files.h"
#include "engine/storage/Assets.h"

namespace Engine::SoundDecoder {
namespace {

constexpr int BufferFrames = 512;

/// An effect is held whole once it is decoded, so it may last no longer than this: four times the longest that the
/// game ships (2.4 s), and short enough that every effect at this length would hold well under 100 MiB.
constexpr int LongestEffectSeconds = 10;

// The checks of what a file's headers say, which read only its bytes and keep to themselves: the decoders below
// call only `CheckHeaders` and `IsWave`.
namespace HeaderChecks {

/// Each stream of a chained Ogg file has headers of its own, and a decoder reads and keeps those of every stream when
/// it opens the file, a level deeper on the stack for each: 28,000 streams of 2.4 KB overflow it, and 16,000 of 4 KB
/// hold 700 MiB of headers. A few sounds chained into one are still taken.
constexpr int MostStreams = 16;

/// The rates that an output plays. An effect is converted whole, in room that grows with its own rate, and just below
/// 4.2 MHz the size of SDL's converter overflows.
constexpr long LowestRate = 8000;
constexpr long HighestRate = 192000;

AssetError OddRate(const std::string& path, long rate) {
    return {path, fmt::format("it is sampled at {} Hz, and a sound may be sampled at {} to {} Hz", rate, LowestRate,
                              HighestRate)};
}

/// Whether the file begins with these bytes, at this place.
bool Begins(SDL_RWops* file, std::string_view bytes, Sint64 place = 0) {
    std::string read(bytes.size(), '\0');
    const bool isRead =
        SDL_RWseek(file, place, RW_SEEK_SET) == place && SDL_RWread(file, read.data(), 1, read.size()) == read.size();
    return isRead && read == bytes;
}

/// Its length is that of the samples in it, which is all that the decoder reads.
bool IsWave(SDL_RWops* file) {
    return (Begins(file, "RIFF") && Begins(file, "WAVE", 8)) ||
           (Begins(file, "FORM") && (Begins(file, "AIFF", 8) || Begins(file, "AIFC", 8)));
}

std::uint32_t LittleEndian32(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

/// The rate of each Vorbis stream of an Ogg file, from the first page of each, the one that begins it. The pages are
/// read one at a time and checked as a decoder checks them, and the file is refused as soon as it has begun more
/// streams than a sound may chain.
std::vector<long> OggRates(SDL_RWops* file, const std::string& path) {
    constexpr int ReadBytes = 1 << 16;
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> closer(&pages, ogg_sync_clear);
    SDL_RWseek(file, 0, RW_SEEK_SET);
    std::vector<long> rates;
    int streams = 0;
    for (;;) {
        ogg_page page;
        const long found = ogg_sync_pageseek(&pages, &page);
        // Bytes that are not a page are passed over, as a decoder passes over them.
        if (found < 0) continue;
        if (found == 0) {
            char* buffer = ogg_sync_buffer(&pages, ReadBytes);
            const std::size_t read = buffer ? SDL_RWread(file, buffer, 1, ReadBytes) : 0;
            if (read == 0) break;
            ogg_sync_wrote(&pages, static_cast<long>(read));
            continue;
        }
        if (!ogg_page_bos(&page)) continue;
        if (++streams > MostStreams)
            throw AssetError(path, fmt::format("it chains more than {} Ogg streams, and a sound may chain {} at most",
                                               MostStreams, MostStreams));
        // The packet that identifies Vorbis gives the rate after its type, its name, the version and the channels.
        constexpr std::string_view Identification = "\x01vorbis";
        if (page.body_len >= 16 && std::string_view(reinterpret_cast<const char*>(page.body), 7) == Identification)
            rates.push_back(LittleEndian32(page.body + 12));
    }
    return rates;
}

/// An AIFF file gives its rate as an 80-bit float: a sign, 15 bits of exponent, and 64 of mantissa whose first bit is
/// the whole 1. Below 1 it is 0 here, and from 2^32 on the largest that fits.
long ExtendedRate(const unsigned char* bytes) {
    const int exponent = ((bytes[0] & 0x7f) << 8 | bytes[1]) - 16383;
    if ((bytes[0] & 0x80) || exponent < 0) return 0;
    if (exponent > 31) return std::numeric_limits<std::uint32_t>::max();
    std::uint64_t mantissa = 0;
    for (int byte = 2; byte < 10; ++byte) mantissa = mantissa << 8 | bytes[byte];
    return static_cast<long>(mantissa >> (63 - exponent));
}

/// Reads a file a block at a time, so that walking a million small chunks does not seek a million times.
class BlockReader {
public:
    explicit BlockReader(SDL_RWops* file) : _file(file) {}

    /// False where the file ends before the bytes do.
    bool Read(Sint64 place, std::span<unsigned char> bytes) {
        const auto size = static_cast<Sint64>(bytes.size());
        if (place < _start || place + size > _start + _filled) {
            _start = place;
            const bool isThere = SDL_RWseek(_file, place, RW_SEEK_SET) == place;
            _filled = isThere ? static_cast<Sint64>(SDL_RWread(_file, _block.data(), 1, _block.size())) : 0;
            if (size > _filled) return false;
        }
        std::memcpy(bytes.data(), _block.data() + (place - _start), bytes.size());
        return true;
    }

private:
    SDL_RWops* _file;
    std::vector<unsigned char> _block = std::vector<unsigned char>(std::size_t{1} << 16);
    Sint64 _start = 0;
    Sint64 _filled = 0;
};

/// What the headers of a sound say before any decoder reads them.
struct Headers {
    /// Of each Vorbis stream, or each chunk that gives one.
    std::vector<long> Rates;
    /// Where the chunks of a wave that give its format, and that hold its samples, begin.
    std::set<Sint64> Formats;
    std::set<Sint64> Samples;
};

/// The chunks of a RIFF wave or an AIFF file that give its format (and so its rate) and that hold its samples. The
/// decoders do not agree on which of several they take: SDL's the first format, and SDL_mixer's the last, even after
/// the samples. Nor do they agree on where a chunk of an odd length ends, since only SDL's passes over the byte of
/// padding that follows it, so the chunks are walked both ways.
Headers ReadChunks(SDL_RWops* file) {
    if (!IsWave(file)) return {};
    const bool isRiff = Begins(file, "RIFF");
    const std::string_view format = isRiff ? "fmt " : "COMM";
    const std::string_view samples = isRiff ? "data" : "SSND";
    // The rate follows the format and the channels, or the channels, the frames and the bits of a sample.
    const int rateAt = isRiff ? 4 : 8;
    const std::size_t rateBytes = isRiff ? 4 : 10;

    BlockReader reader(file);
    Headers headers;
    for (const bool isPadded : {true, false}) {
        for (Sint64 chunk = 12;;) {
            std::array<unsigned char, 8> header{};
            std::array<unsigned char, 10> rate{};
            if (!reader.Read(chunk, header)) break;
            const std::string_view name(reinterpret_cast<const char*>(header.data()), 4);
            const std::uint32_t length = isRiff ? LittleEndian32(&header[4]) : BigEndian32(&header[4]);
            if (name == format && reader.Read(chunk + 8 + rateAt, std::span(rate).first(rateBytes))) {
                headers.Formats.insert(chunk);
                headers.Rates.push_back(isRiff ? LittleEndian32(rate.data()) : ExtendedRate(rate.data()));
            }
            if (name == samples) headers.Samples.insert(chunk);
            chunk += 8 + Sint64{length} + (isPadded ? length & 1 : 0);
        }
    }
    return headers;
}

enum class Use { Music, Effect };

/// Throws `AssetError` for a sound whose headers would have a decoder take more room or go deeper than it can, or fail,
/// before a sample is decoded: so many chained streams, or a rate that no output plays. Whatever the headers of other
/// formats may say, they are of rates that the converter takes.
void CheckHeaders(SDL_RWops* file, const std::string& path, Use use) {
    const Headers headers = Begins(file, "OggS") ? Headers{OggRates(file, path)} : ReadChunks(file);
    for (const long rate : headers.Rates) {
        if (rate < LowestRate || rate > HighestRate) throw OddRate(path, rate);
    }
    // The decoder that measures a wave and the one that decodes it would otherwise read it differently, and one that
    // seemed short could take gigabytes.
    if (use == Use::Effect && IsWave(file) && (headers.Formats.size() > 1 || headers.Samples.size() > 1))
        throw AssetError(path, "it has more than one chunk of format or of samples, which decoders read differently");
}

} // namespace HeaderChecks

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

/// A wave that says how long it is, which is refused if it is too long before it is decoded.
Owned<Mix_Chunk> DecodeWave(SDL_RWops* file, const std::string& path) {
    const double claimed = [&] {
        SDL_RWseek(file, 0, RW_SEEK_SET);
        SDL_ClearError();
        const Owned<Mix_Music> stream(Mix_LoadMUSType_RW(file, MUS_WAV, 0), Mix_FreeMusic);
        if (!stream) throw Undecodable(path, SDL_GetError());
        return Mix_MusicDuration(stream.get());
    }();
    if (!(claimed > 0.0)) throw AssetError(path, "it does not say how long it lasts");
    if (claimed > LongestEffectSeconds) throw TooLong(path, claimed);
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
    HeaderChecks::CheckHeaders(file.get(), path, HeaderChecks::Use::Music);
    SDL_RWseek(file.get(), 0, RW_SEEK_SET);
    // The music closes the file, and so does a failure to open it.
    SDL_ClearError();
    Owned<Mix_Music> music(Mix_LoadMUSType_RW(file.release(), type, 1), Mix_FreeMusic);
    if (!music) throw Undecodable(path, SDL_GetError());
    return music;
}

Owned<Mix_Chunk> EffectFrom(SDL_RWops* file, const std::string& path) {
    const Mix_MusicType type = TypeOf(path);
    HeaderChecks::CheckHeaders(file, path, HeaderChecks::Use::Effect);
    if (type == MUS_OGG) return DecodeVorbis(file, path);
    if (!HeaderChecks::IsWave(file)) throw NotAnEffect(path);
    return DecodeWave(file, path);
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
