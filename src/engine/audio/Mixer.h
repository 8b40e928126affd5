#pragma once

#include <optional>
#include <unordered_set>

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MusicStream.h"

struct Mix_Chunk;

namespace Engine {

/// The open sound device behind `Audio`. SDL_mixer mixes its voices and opens no file: an effect is decoded by our own
/// readers when it is first played, and music is streamed by them into the mixer's hook for music. Each clip that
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

    /// New music waits until the old has faded out. Tells of music that its decoder refused.
    void StartWaitingMusic();

    bool IsMusicSounding() const { return _music.IsSounding(); }
    /// The music last started has had neither a sample decoded nor its refusal.
    bool IsMusicOpening() const { return _music.IsOpening(); }

    /// The voices that are sounding a clip, oldest first.
    std::vector<int> VoicesOf(AudioClip clip) const;

private:
    struct Samples;

    struct Voice {
        Playback Sound;
        double StartTime = 0.0;
    };

    explicit Mixer(const Audio& audio);

    void PlayEffect(const Playback& playback);
    Mix_Chunk* SamplesOf(AudioClip clip);
    float LevelOf(const Playback& playback) const;
    void TellRefusedMusic();

    const Audio& _audio;
    Limiter _limiter;
    MusicStream _music;
    std::vector<Voice> _voices;
    std::unordered_map<std::size_t, std::unique_ptr<Samples>> _samples;
    std::unordered_set<std::size_t> _refusedMusic;
    /// The music that the stream was last given, which its refusal, if any, is of.
    Playback _started;
    std::string _startedPath;
    std::optional<Playback> _waitingMusic;
};

} // namespace Engine
