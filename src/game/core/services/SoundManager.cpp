/*
 * Loads the sound tables, plays effects by type and loops one random track as music. An effect
 * goes from its table entry through the volume rules to the audio engine, and the time it was
 * played is kept so that a quick repeat comes out quieter. Music starts once a dungeon has been
 * generated, or on request for the menu.
 */
#include "game/core/services/SoundManager.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/storage/Config.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"

namespace MyScript {
namespace {

// The old music stops before the list is checked, so an empty list means silence rather than the
// previous track playing on.
void LoopOneOf(const std::vector<SoundManager::SoundStat>& tracks) {
    SoundManager::StopTrack(Engine::AudioTrack::Music);
    if (tracks.empty()) return;
    const auto& track = Engine::Random::Cosmetic().Pick(tracks);
    Engine::Audio::Instance().Loop(track.Clip, Engine::AudioTrack::Music, track.Volume);
}

} // namespace

void SoundManager::SoundStat::Read(Engine::ConfigReader& in) {
    in.Required("Clip", Clip);
    in.Optional("Volume", Volume);
    in.Optional("Track", Track);
    // An entry without a volume passes with the default of 1.
    in.Check(Volume >= 0.0f && Volume <= 1.0f, "Volume", "must be from 0 to 1");
}

SoundManager::SoundManager() {
    Engine::ConfigReader::Open("config/core/sounds.json", [this](Engine::ConfigReader& in) {
        in.Required("MusicSounds", MusicSounds);
        in.Required("MenuSounds", MenuSounds);
        in.Required("SoundStats", SoundStats);
        in.Required("ReduceSoundVolumeThreshold", ReduceSoundVolumeThreshold);
        for (const SoundType type : Engine::Members<SoundType>()) {
            // The comparison works both ways: a type without an entry fails, and so does an entry
            // for `None`. `PlaySound` therefore finds nothing for `None` and returns.
            in.Check(SoundStats.Contains(type) == (type != SoundType::None), "SoundStats",
                     fmt::format("is wrong about {}: every type but None has one entry", type));
        }
    });
}

void SoundManager::OnEnable() {
    Listen<Events::DungeonOnGenerated>([] { PlayRandomMusic(); });
}

void SoundManager::OnStart() {
    const GameManager::SetUpScope setUp;
    for (const SoundType type : Engine::Members<SoundType>()) _lastPlayedSoundTime[type] = 0.0;
}

void SoundManager::PlaySound(SoundType type, float volume) {
    const SoundStat* sound = Instance().SoundStats.Find(type);
    if (!sound) return;

    // The volume is settled before the new time is stored; the other way round, each sound would
    // count as its own repeat. With an entry at 0.8, a call without a volume plays at 0.8, or at
    // 0.4 as a quick repeat.
    volume = GetSoundVolume(type, Engine::Approximately(volume, 1.0f) ? sound->Volume : volume);
    // Halved plays are stamped too, so a steady stream stays quiet until there is a gap longer
    // than the threshold.
    Instance()._lastPlayedSoundTime[type] = Engine::Time::Now();
    Engine::Audio::Instance().Play(sound->Clip, sound->Track, volume);
}

void SoundManager::PlayRandomMusic() {
    LoopOneOf(Instance().MusicSounds);
}
void SoundManager::PlayRandomMenuSound() {
    LoopOneOf(Instance().MenuSounds);
}
void SoundManager::StopTrack(Engine::AudioTrack track) {
    Engine::Audio::Instance().StopTrack(track);
}

bool SoundManager::ShouldReduceSoundVolume(SoundType type) {
    // The limit itself counts as a repeat, so even a threshold of 0 halves a second play at the
    // same `Now()`.
    return Engine::Time::Now() - Instance()._lastPlayedSoundTime.ValueOr(type) <= Instance().ReduceSoundVolumeThreshold;
}

float SoundManager::GetSoundVolume(SoundType type, float volume) {
    return ShouldReduceSoundVolume(type) ? volume * 0.5f : volume;
}

} // namespace MyScript
