#include "engine/audio/SoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/SoundHeaders.h"
#include "engine/host/Files.h"
#include "engine/storage/Assets.h"

namespace Engine::SoundDecoder {
namespace {

constexpr int BufferFrames = 512;
constexpr int FrameBytes = OutputChannels * static_cast<int>(sizeof(float));

/// A loop this short is held whole once it is decoded, and played from there: a decoder that begins again sets itself
/// up from the headers, and with the largest codebooks that takes far longer than a short loop lasts. At 8 channels
/// and 192 kHz it holds 12 MiB.
constexpr std::uint64_t HeldLoopSeconds = 2;

/// A file as the readers take it, a block at a time.
class FileBytes final : public ByteSource {
public:
    explicit FileBytes(SDL_RWops* file) : _file(file), _size(std::max<Sint64>(SDL_RWsize(file), 0)) {}
    ~FileBytes() override { SDL_RWclose(_file); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::uint64_t Size() const override { return _size; }

    std::size_t Read(std::uint64_t place, std::span<unsigned char> bytes) override {
        const auto at = static_cast<Sint64>(place);
        return SDL_RWseek(_file, at, RW_SEEK_SET) == at ? SDL_RWread(_file, bytes.data(), 1, bytes.size()) : 0;
    }

private:
    SDL_RWops* _file;
    std::uint64_t _size;
};

/// `why` is what the library that failed said of it. SDL keeps its last error until another takes its place, so each
/// call to it whose error is told is made just after `SDL_ClearError`.
AssetError Undecodable(const std::string& path, std::string_view why) {
    return {path, why.empty() ? "it is not a sound that can be decoded"
                              : fmt::format("it is not a sound that can be decoded ({})", why)};
}

void ReadOpening(OutputSound music, long seconds) {
    std::vector<float> piece(PieceFrames * OutputChannels);
    for (std::uint64_t frames = 0; frames < static_cast<std::uint64_t>(seconds) * OutputRate;) {
        const std::size_t read = music.Read(piece);
        if (read < PieceFrames) return;
        frames += read;
    }
}

/// A sound's samples may claim any length, so it is decoded a piece at a time, and refused as soon as it has lasted
/// longer than an effect may, whatever it claims.
std::vector<float> DecodeWhole(std::unique_ptr<SoundStream> sound, const std::string& path) {
    const auto most = static_cast<std::uint64_t>(LongestEffectSeconds) * static_cast<std::uint64_t>(sound->Rate());
    OutputSound effect(std::move(sound), path, false);
    std::vector<float> samples;
    for (;;) {
        const std::size_t start = samples.size();
        samples.resize(start + PieceFrames * OutputChannels);
        const std::size_t read = effect.Read(std::span(samples).subspan(start));
        samples.resize(start + read * OutputChannels);
        if (effect.SoundFrames() > most)
            throw AssetError(path, fmt::format("it lasts longer than the {} seconds that an effect may last at most",
                                               LongestEffectSeconds));
        if (read < PieceFrames) return samples;
    }
}

} // namespace

bool OpenOutput() {
    // Mixing in floats keeps a sum above full scale intact until the limiter sees it.
    return Mix_OpenAudioDevice(OutputRate, AUDIO_F32SYS, OutputChannels, BufferFrames, nullptr, 0) == 0;
}

std::unique_ptr<SoundStream> Open(const std::string& path) {
    SDL_RWops* file = OpenAsset(path);
    if (!file) throw AssetError(path, SDL_GetError());
    return OpenSound(std::make_unique<FileBytes>(file), path);
}

std::unique_ptr<SoundStream> Open(std::string_view bytes, const std::string& path) {
    return OpenSound(std::make_unique<HeldBytes>(bytes), path);
}

OutputSound::OutputSound(std::unique_ptr<SoundStream> sound, std::string path, bool isLooped)
    : _sound(std::move(sound)),
      _path(std::move(path)),
      _isLooped(isLooped),
      _isHolding(isLooped),
      _channels(static_cast<std::size_t>(_sound->Channels())),
      _converter(nullptr, SDL_FreeAudioStream) {
    SDL_ClearError();
    _converter.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(_sound->Channels()),
                                        static_cast<int>(_sound->Rate()), AUDIO_F32SYS, OutputChannels, OutputRate));
    if (!_converter) throw Undecodable(_path, SDL_GetError());
    _samples.resize(PieceFrames * _channels);
}

OutputSound::~OutputSound() = default;
OutputSound::OutputSound(OutputSound&&) noexcept = default;
OutputSound& OutputSound::operator=(OutputSound&&) noexcept = default;

std::size_t OutputSound::Read(std::span<float> stereo) {
    const int wanted = static_cast<int>(stereo.size() / OutputChannels) * FrameBytes;
    while (!_hasEnded && SDL_AudioStreamAvailable(_converter.get()) < wanted) Decode();
    SDL_ClearError();
    const int got = SDL_AudioStreamGet(_converter.get(), stereo.data(), wanted);
    if (got < 0) throw Undecodable(_path, SDL_GetError());
    return static_cast<std::size_t>(got / FrameBytes);
}

/// A loop goes on from the end of the sound into its first frame within the converter, so that nothing between them
/// is heard.
void OutputSound::Decode() {
    if (!_sound) return PutHeld();
    const std::size_t frames = _sound->Read(_samples);
    _soundFrames += frames;
    const std::span<const float> samples = std::span(_samples).first(frames * _channels);
    if (frames > 0) {
        Put(samples);
        if (_isHolding && _soundFrames <= HeldLoopSeconds * static_cast<std::uint64_t>(_sound->Rate())) {
            _held.insert(_held.end(), samples.begin(), samples.end());
        } else {
            _isHolding = false;
            _held = {};
        }
        return;
    }
    if (_soundFrames == 0) throw AssetError(_path, "it holds no samples");
    if (_isLooped && _isHolding) {
        _sound.reset();
    } else if (_isLooped) {
        _sound->Restart();
        _soundFrames = 0;
    } else {
        SDL_AudioStreamFlush(_converter.get());
        _hasEnded = true;
    }
}

/// At least a piece's worth of the sound held, however short it is.
void OutputSound::PutHeld() {
    for (std::size_t put = 0; put < _samples.size(); put += _held.size()) Put(_held);
}

void OutputSound::Put(std::span<const float> samples) {
    SDL_ClearError();
    if (SDL_AudioStreamPut(_converter.get(), samples.data(), static_cast<int>(samples.size_bytes())) != 0)
        throw Undecodable(_path, SDL_GetError());
}

OutputSound OpenMusic(const std::string& path, bool isLooped) {
    return {Open(path), path, isLooped};
}

void DecodeOpening(const std::string& path, long seconds) {
    ReadOpening(OpenMusic(path, true), seconds);
}

void DecodeOpening(std::string_view bytes, const std::string& path, long seconds) {
    ReadOpening({Open(bytes, path), path, true}, seconds);
}

std::vector<float> DecodeEffect(const std::string& path) {
    return DecodeWhole(Open(path), path);
}

std::vector<float> DecodeEffect(std::string_view bytes, const std::string& path) {
    return DecodeWhole(Open(bytes, path), path);
}

} // namespace Engine::SoundDecoder
