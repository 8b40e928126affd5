/*
 * Keeps what the game asked for, and passes it to a mixer once there is one. Volumes, current
 * music and recent plays are recorded either way, so callers see the same state with or without a
 * device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Math.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

constexpr std::size_t RecentCount = 64;

} // namespace

Audio::Audio(Output output) : _isDeviceWanted(output == Output::Device) {}

// Defined here, where Mixer is a complete type, as the unique_ptr needs to delete it.
Audio::~Audio() = default;

void Audio::StopTrack(AudioTrack track) {
    if (track == AudioTrack::Music) _music = {};
    if (_mixer) _mixer->Stop(track);
}

void Audio::SetTrackVolume(AudioTrack track, float volume) {
    // Stored first, because the mixer reads the volume back from here.
    _trackVolumes[static_cast<std::size_t>(track)] = Clamp01(volume);
    if (_mixer) _mixer->RefreshVolumes();
}

bool Audio::IsMusicSounding() const {
    return _mixer && _mixer->IsMusicSounding();
}

std::vector<AudioClip> Audio::MissingClips() {
    auto clips = AudioClip::All();
    std::erase_if(clips, [](AudioClip clip) { return Assets::Exists(Mixer::PathOf(clip)); });
    return clips;
}

std::vector<std::string> Audio::Refusals(std::span<const Playback> sounds) {
    return Mixer::Refusals(sounds);
}

void Audio::Update() {
    // The exchange yields false on the first call and true on the second.
    if (_isDeviceWanted && std::exchange(_hasShownAFrame, true)) OpenDevice();
    if (_mixer) _mixer->StartWaitingMusic();
}

void Audio::OpenDevice() {
    // Cleared before the attempt, so a failed device is not tried again.
    _isDeviceWanted = false;
    _mixer = Mixer::Open(*this);
    if (_mixer && _music.Clip) _mixer->Play(_music);
}

void Audio::Start(const Playback& playback) {
    if (!playback.Clip) return;
    if (playback.Track == AudioTrack::Music) _music = playback;
    if (_recent.size() == RecentCount) _recent.pop_front();
    _recent.push_back(playback);
    if (_mixer) _mixer->Play(playback);
}

} // namespace Engine
