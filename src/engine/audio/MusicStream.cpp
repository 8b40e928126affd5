#include "engine/audio/MusicStream.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/SoundDecoder.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

using SoundDecoder::OutputChannels;
using SoundDecoder::PieceFrames;

/// A third of a second of samples, eight pieces, decoded ahead of the output.
constexpr std::size_t RingFrames = 8 * PieceFrames;

// Sound that starts or stops in mid-wave clicks.
constexpr float FadeStep = 1.0f / (0.25f * SoundDecoder::OutputRate);

/// The output takes samples without a word to the decoder, so as never to wait on it, and the decoder looks again
/// for room in the ring this often, far more often than the ring runs dry.
constexpr auto RoomCheck = std::chrono::milliseconds(10);

} // namespace

/// One piece of music, from its start until it is over. The decoder writes its ring and the output reads it, each
/// side moving only its own count of frames.
struct MusicStream::Tune {
    Tune(std::string path, bool isLooped, float volume)
        : Path(std::move(path)), IsLooped(isLooped), Volume(volume), HeardVolume(volume) {}

    std::size_t Buffered() const { return Written.load() - Taken.load(); }
    std::size_t Room() const { return RingFrames - Buffered(); }

    /// For the decoder, with no more frames than there is room for.
    void Write(std::span<const float> stereo) {
        const std::uint64_t written = Written.load();
        for (std::size_t frame = 0; frame < stereo.size() / OutputChannels; ++frame) {
            const std::size_t at = (written + frame) % RingFrames * OutputChannels;
            Ring[at] = stereo[frame * OutputChannels];
            Ring[at + 1] = stereo[frame * OutputChannels + 1];
        }
        Written.store(written + stereo.size() / OutputChannels);
    }

    /// For the output: the frames that are decoded, faded and at the volume. Says how many there were.
    std::size_t Play(std::span<float> stereo) {
        const std::size_t frames = stereo.size() / OutputChannels;
        const std::uint64_t taken = Taken.load();
        const std::size_t music = std::min<std::size_t>(frames, Written.load() - taken);
        const bool isFadingOut = IsFadingOut.load();
        const float volume = Volume.load();
        const float volumeStep = (volume - HeardVolume) / static_cast<float>(frames);
        for (std::size_t frame = 0; frame < music; ++frame) {
            Fade = isFadingOut ? std::max(0.0f, Fade - FadeStep) : std::min(1.0f, Fade + FadeStep);
            HeardVolume += volumeStep;
            const std::size_t at = (taken + frame) % RingFrames * OutputChannels;
            stereo[frame * OutputChannels] = Ring[at] * Fade * HeardVolume;
            stereo[frame * OutputChannels + 1] = Ring[at + 1] * Fade * HeardVolume;
        }
        Taken.store(taken + music);
        // A fade out goes on while the decoder is late, since it is the game that waits for it.
        if (isFadingOut) Fade = std::max(0.0f, Fade - FadeStep * static_cast<float>(frames - music));
        HeardVolume = volume;
        if ((isFadingOut && Fade == 0.0f) || (music < frames && HasEnded.load() && Buffered() == 0)) IsOver.store(true);
        return music;
    }

    const std::string Path;
    const bool IsLooped;
    std::vector<float> Ring = std::vector<float>(RingFrames * OutputChannels);
    std::atomic<std::uint64_t> Written = 0;
    std::atomic<std::uint64_t> Taken = 0;
    std::atomic<float> Volume;
    std::atomic<bool> IsFadingOut = false;
    /// Set by the output once it has faded out or played the last sample, or by the game when it drops the tune.
    std::atomic<bool> IsOver = false;
    /// Set by the decoder once it writes no more, after its last samples and any refusal.
    std::atomic<bool> HasEnded = false;
    std::string Refusal;
    bool IsRefusalTold = false;

    // The output's own.
    float Fade = 0.0f;
    float HeardVolume;
};

MusicStream::MusicStream() {
    const auto decode = [](void* stream) {
        static_cast<MusicStream*>(stream)->Decode();
        return 0;
    };
    _decoder = SDL_CreateThread(decode, "music", this);
    if (!_decoder) throw std::runtime_error(fmt::format("cannot start the music's decoder: {}", SDL_GetError()));
}

MusicStream::~MusicStream() {
    {
        const std::lock_guard lock(_mutex);
        _isClosing = true;
    }
    _wake.notify_one();
    SDL_WaitThread(_decoder, nullptr);
}

void MusicStream::Start(const std::string& path, bool isLooped, float volume) {
    auto tune = std::make_shared<Tune>(path, isLooped, volume);
    _heard.store(tune.get());
    // The output may still be playing the last tune, until it next pulls.
    if (_current) {
        _current->IsOver.store(true);
        _retired.push_back({std::move(_current), _pulls.load()});
    }
    std::erase_if(_retired, [this](const Retired& retired) { return retired.Pulls < _pulls.load(); });
    _current = tune;
    {
        const std::lock_guard lock(_mutex);
        _next = std::move(tune);
    }
    _wake.notify_one();
}

void MusicStream::FadeOut() {
    if (_current) _current->IsFadingOut.store(true);
}

void MusicStream::SetVolume(float volume) {
    if (_current) _current->Volume.store(volume);
}

bool MusicStream::IsSounding() const {
    return _current && !_current->IsOver.load() && !(_current->HasEnded.load() && _current->Buffered() == 0);
}

bool MusicStream::IsOpening() const {
    return _current && !_current->HasEnded.load() && _current->Written.load() == 0;
}

bool MusicStream::IsAhead(std::size_t frames) const {
    return _current && (_current->HasEnded.load() || _current->Buffered() >= frames);
}

std::optional<std::string> MusicStream::TakeRefusal() {
    if (!_current || !_current->HasEnded.load() || _current->Refusal.empty() || _current->IsRefusalTold) return {};
    _current->IsRefusalTold = true;
    return _current->Refusal;
}

std::size_t MusicStream::Pull(std::span<float> stereo) {
    Tune* tune = _heard.load();
    const std::size_t music = tune && !tune->IsOver.load() ? tune->Play(stereo) : 0;
    std::fill(stereo.begin() + static_cast<std::ptrdiff_t>(music * OutputChannels), stereo.end(), 0.0f);
    _pulls.fetch_add(1);
    return music;
}

void MusicStream::Decode() {
    for (;;) {
        std::shared_ptr<Tune> tune;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _isClosing || _next; });
            if (_isClosing) return;
            tune = std::move(_next);
        }
        Decode(*tune);
    }
}

void MusicStream::Decode(Tune& tune) {
    try {
        SoundDecoder::OutputSound music = SoundDecoder::OpenMusic(tune.Path, tune.IsLooped);
        std::vector<float> piece(PieceFrames * OutputChannels);
        for (std::size_t read = PieceFrames; read == PieceFrames && AwaitRoom(tune);) {
            read = music.Read(piece);
            tune.Write(std::span(piece).first(read * OutputChannels));
        }
    } catch (const AssetError& error) {
        tune.Refusal = error.Reason().empty() ? error.what() : error.Reason();
    } catch (const std::exception& error) {
        tune.Refusal = error.what();
    }
    tune.HasEnded.store(true);
}

bool MusicStream::AwaitRoom(Tune& tune) {
    std::unique_lock lock(_mutex);
    for (;;) {
        if (_isClosing || _next || tune.IsOver.load()) return false;
        if (tune.Room() >= PieceFrames) return true;
        _wake.wait_for(lock, RoomCheck);
    }
}

} // namespace Engine
