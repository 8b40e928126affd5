#pragma once

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Interned.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mixer;

NAMED_ENUM(AudioTrack, Music, Effects, UI);

/// What the game asked to hear. `Volume` is the clip's own, before its track's.
struct Playback {
    AudioClip Clip;
    AudioTrack Track = AudioTrack::Effects;
    float Volume = 1.0f;
    bool IsLooped = false;

    bool operator==(const Playback&) const = default;
};

/// The scene's sound. The clip "CoinPickup" is audio/CoinPickup.ogg, or failing that audio/CoinPickup.wav, in the
/// assets folder if it holds either, and otherwise among the built sounds.
///
/// The music track streams one clip at a time. The other two have voices of their own, so a fight cannot silence a
/// button, and however much plays at once the output does not clip. Sound goes on at any time scale.
/// Without a device nothing is heard, and everything else behaves the same.
class Audio final : public Singleton<Audio> {
public:
    enum class Output { Silent, Device };

    /// A device that cannot be opened leaves the game silent. Finding one can take a tenth of a second, so it is opened
    /// on the second frame, once the window shows something. What plays before then is not heard, but music that was
    /// started still begins.
    explicit Audio(Output output = Output::Silent);
    ~Audio() override;

    bool HasDevice() const { return _mixer != nullptr; }

    /// Playing "none" does nothing.
    void Play(AudioClip clip, AudioTrack track, float volume = 1.0f) { Start({clip, track, volume, false}); }
    void Loop(AudioClip clip, AudioTrack track, float volume = 1.0f) { Start({clip, track, volume, true}); }
    void StopTrack(AudioTrack track);

    /// From 0, which mutes the track, to 1. A change also reaches what is already playing.
    float TrackVolume(AudioTrack track) const { return _trackVolumes[static_cast<std::size_t>(track)]; }
    void SetTrackVolume(AudioTrack track, float volume);

    /// The clip last started on the music track, or none once the track is stopped.
    AudioClip Music() const { return _music.Clip; }

    /// Music is heard, or about to be once its file is opened: not faded out, ended or refused.
    bool IsMusicSounding() const;

    /// The latest plays, oldest first.
    const std::deque<Playback>& Recent() const { return _recent; }

    /// The clips named so far that have no file.
    static std::vector<AudioClip> MissingClips();

    /// Decodes each clip's file as it would be played on its track, with or without a device, through what plays it:
    /// music's first seconds as its stream decodes them, and an effect whole. Gives a line for each that would not be
    /// heard, which names the file and says why: it is missing, not a regular file, too large or not a sound that can
    /// be decoded, or it is an effect longer than one may be.
    static std::vector<std::string> Refusals(std::span<const Playback> sounds);

private:
    void Update() override;
    void OpenDevice();
    void Start(const Playback& playback);

    std::unique_ptr<Mixer> _mixer;
    bool _isDeviceWanted = false;
    bool _hasShownAFrame = false;
    std::array<float, 3> _trackVolumes{1.0f, 1.0f, 1.0f};
    Playback _music;
    std::deque<Playback> _recent;
};

} // namespace Engine
