#pragma once

#include "engine/audio/Audio.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Plays the game's effects by type, and picks its music.
class SoundManager final : public Engine::Singleton<SoundManager> {
public:
    using SoundType = MyScript::SoundType;

    struct SoundStat {
        Engine::AudioClip Clip;
        float Volume = 1.0f;
        Engine::AudioTrack Track = Engine::AudioTrack::Effects;

        void Read(Engine::ConfigReader& in);
    };

    SoundManager();

    /// A volume of 1 stands for the type's own. Sounds have no place in the world: everything heard is on screen.
    static void PlaySound(SoundType type, float volume = 1.0f);

    static void PlayRandomMusic();
    static void PlayRandomMenuSound();
    static void StopTrack(Engine::AudioTrack track);

    /// A sound that has only just played repeats at half its volume, so that a hail of hits stays bearable.
    static bool ShouldReduceSoundVolume(SoundType type);
    static float GetSoundVolume(SoundType type, float volume);

    std::vector<SoundStat> MusicSounds;
    std::vector<SoundStat> MenuSounds;
    FlatMap<SoundType, SoundStat> SoundStats;
    float ReduceSoundVolumeThreshold = 0.0f;

private:
    void OnEnable() override;
    void OnStart() override;

    FlatMap<SoundType, double> _lastPlayedSoundTime;
};

} // namespace MyScript
