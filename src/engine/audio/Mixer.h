#pragma once

#include <optional>
#include <unordered_set>

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"

struct Mix_Chunk;

namespace Engine {

/// The open sound device behind `Audio`. An effect is read when it is first played; music is streamed. Each clip that
/// cannot be played is told of once, whatever the build.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open(const Audio& audio);
    static std::string PathOf(AudioClip clip);

    /// See `Audio::Refusals`.
    static std::vector<std::string> Refusals(std::span<const Playback> sounds);

    ~Mixer();

    void Play(const Playback& playback);
    void Stop(AudioTrack track);
    void RefreshVolumes();

    /// New music waits until the old has faded out.
    void StartWaitingMusic();

    /// The voices that are sounding a clip, oldest first.
    std::vector<int> VoicesOf(AudioClip clip) const;

private:
    struct Stream;
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    struct Voice {
        Playback Sound;
        double StartTime = 0.0;
    };

    explicit Mixer(const Audio& audio);

    void PlayEffect(const Playback& playback);
    Mix_Chunk* SamplesOf(AudioClip clip);
    int LevelOf(const Playback& playback) const;

    const Audio& _audio;
    Limiter _limiter;
    std::vector<Voice> _voices;
    std::unordered_map<std::size_t, Samples> _samples;
    std::unordered_set<std::size_t> _refusedMusic;
    std::unique_ptr<Stream> _stream;
    std::optional<Playback> _waitingMusic;
};

} // namespace Engine
