/*
 * Plays effects on SDL_mixer channels and streams music through a hook. Channel numbers index
 * `_voices`, which remembers what each channel last started and when. New music waits in
 * `_waitingMusic` until the old has gone quiet, so StartWaitingMusic must be called regularly.
 * SDL_mixer runs the music hook and the limiter on its audio thread, so the objects they use must
 * outlive the hooks.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/SoundDecoder.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

constexpr int EffectVoices = 32;
constexpr int UIVoices = 8;

/// More copies of one clip than this are heard as a blur, so the oldest gives way.
constexpr std::size_t MostCopies = 4;

/// Copies that start this close together are heard as one louder sound, so only the first plays.
constexpr double ShortestRepeat = 0.03;

// Sound that starts or stops in mid-wave clicks. Music fades in and out by itself.
constexpr int EffectFadeMilliseconds = 40;

int GroupOf(AudioTrack track) {
    return static_cast<int>(track);
}

// SDL_mixer counts repeats after the first playing: -1 is endless and 0 plays once.
int RepeatsOf(const Playback& playback) {
    return playback.IsLooped ? -1 : 0;
}

// The size is in bytes: 4096 of them are 1024 floats, or 512 stereo pairs.
void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

void PlayMusic(void* music, Uint8* bytes, int size) {
    static_cast<MusicStream*>(music)->Pull({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

void Tell(const std::string& path, std::string_view reason) {
    Log::Alert(fmt::format("{} cannot be played: {}", path, reason));
}

} // namespace

/// An effect's samples, and the chunk that plays them from where they are.
struct Mixer::Samples {
    // Declared before the chunk, so it is destroyed after it. The chunk points into this memory
    // without copying, so the vector must not change once the chunk is made.
    std::vector<float> Frames;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> Chunk{nullptr, Mix_FreeChunk};
};

std::unique_ptr<Mixer> Mixer::Open(const Audio& audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (SoundDecoder::OpenOutput()) return std::unique_ptr<Mixer>(new Mixer(audio));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    return nullptr;
}

std::string Mixer::PathOf(AudioClip clip) {
    const std::string compressed = fmt::format("audio/{}.ogg", clip.Name());
    std::string samples = fmt::format("audio/{}.wav", clip.Name());
    // With neither file present the .wav path is returned, so callers still have a name to look
    // for and report.
    return Assets::FirstOf({compressed, samples}).value_or(std::move(samples));
}

std::vector<std::string> Mixer::Refusals(std::span<const Playback> sounds) {
    std::vector<std::string> refusals;
    for (const Playback& sound : sounds) {
        try {
            if (sound.Track == AudioTrack::Music) {
                SoundDecoder::DecodeOpening(PathOf(sound.Clip), SoundDecoder::OpeningSeconds);
            } else {
                SoundDecoder::DecodeEffect(PathOf(sound.Clip));
            }
        } catch (const AssetError& error) {
            refusals.emplace_back(error.what());
        }
    }
    return refusals;
}

Mixer::Mixer(const Audio& audio) : _audio(audio), _limiter(SoundDecoder::OutputRate), _voices(EffectVoices + UIVoices) {
    Mix_AllocateChannels(EffectVoices + UIVoices);
    // Effects get channels 0 to 31 and UI 32 to 39, so neither group can take the other's voices.
    Mix_GroupChannels(0, EffectVoices - 1, GroupOf(AudioTrack::Effects));
    Mix_GroupChannels(EffectVoices, EffectVoices + UIVoices - 1, GroupOf(AudioTrack::UI));
    Mix_HookMusic(PlayMusic, &_music);
    Mix_SetPostMix(Limit, &_limiter);
}

Mixer::~Mixer() {
    // The hooks go first, since they use members that are about to be destroyed. Channels are
    // halted before their samples are freed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    _samples.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const Playback& playback) {
    if (playback.Track == AudioTrack::Music) {
        // Stop also drops any waiting music, so the new request must be stored after it.
        Stop(AudioTrack::Music);
        _waitingMusic = playback;
    } else {
        PlayEffect(playback);
    }
}

void Mixer::Stop(AudioTrack track) {
    if (track == AudioTrack::Music) {
        _waitingMusic.reset();
        _music.FadeOut();
    } else {
        // A muted voice does not fade, so it is given the same time to live instead.
        Mix_FadeOutGroup(GroupOf(track), EffectFadeMilliseconds);
        for (int voice = 0; voice < std::ssize(_voices); ++voice) {
            if (_voices[voice].Sound.Track == track) Mix_ExpireChannel(voice, EffectFadeMilliseconds);
        }
    }
}

void Mixer::RefreshVolumes() {
    _music.SetVolume(LevelOf(_started));
    // SDL_mixer's full volume is 128, so a level of 0.5 becomes 64.
    for (int voice = 0; voice < std::ssize(_voices); ++voice)
        Mix_Volume(voice, RoundToInt(LevelOf(_voices[voice].Sound) * MIX_MAX_VOLUME));
}

void Mixer::StartWaitingMusic() {
    // Comes before `_started` is replaced, as a refusal is about the clip started last.
    TellRefusedMusic();
    if (!_waitingMusic || _music.IsSounding()) return;
    const Playback next = *std::exchange(_waitingMusic, std::nullopt);
    // A clip that was refused once is dropped without another attempt or alert.
    if (_refusedMusic.contains(next.Clip.Index())) return;
    _started = next;
    _startedPath = PathOf(next.Clip);
    _music.Start(_startedPath, _started.IsLooped, LevelOf(_started));
}

void Mixer::TellRefusedMusic() {
    const std::optional<std::string> refusal = _music.TakeRefusal();
    if (!refusal) return;
    Tell(_startedPath, *refusal);
    _refusedMusic.insert(_started.Clip.Index());
}

void Mixer::PlayEffect(const Playback& playback) {
    Mix_Chunk* samples = SamplesOf(playback.Clip);
    if (!samples) return;

    const std::vector<int> copies = VoicesOf(playback.Clip);
    // Copies are sorted by start, so the back is the newest and the front the oldest.
    if (!copies.empty() && Time::RealNow() - _voices[copies.back()].StartTime < ShortestRepeat) return;
    // With four copies sounding, a fifth fades the first. VoicesOf skips fading voices, so that
    // one is not counted again.
    if (copies.size() >= MostCopies) Mix_FadeOutChannel(copies.front(), EffectFadeMilliseconds);

    // The oldest is asked for first, because it may fall silent between the two questions.
    const int oldest = Mix_GroupOldest(GroupOf(playback.Track));
    const int free = Mix_GroupAvailable(GroupOf(playback.Track));
    // No free voice is reported as -1, and then the group's oldest is cut off.
    const int voice = free >= 0 ? free : oldest;
    _voices[voice] = {playback, Time::RealNow()};
    // Halting ends any fade on the voice, which would otherwise go on changing its volume. The
    // level is set before playing, so the first samples do not sound at the previous clip's.
    Mix_HaltChannel(voice);
    Mix_Volume(voice, RoundToInt(LevelOf(playback) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, samples, RepeatsOf(playback));
}

/// Null, once the player is told why, for a clip whose file gives nothing.
Mix_Chunk* Mixer::SamplesOf(AudioClip clip) {
    // The entry is kept even when loading fails. Later plays then get its null chunk, without
    // decoding the file or alerting again.
    const auto [entry, isNew] = _samples.try_emplace(clip.Index(), std::make_unique<Samples>());
    Samples& samples = *entry->second;
    if (!isNew) return samples.Chunk.get();
    const std::string path = PathOf(clip);
    try {
        samples.Frames = SoundDecoder::DecodeEffect(path);
    } catch (const AssetError& error) {
        Tell(path, error.Reason());
        return nullptr;
    }
    // Clears older errors, so that the reason told below belongs to this load.
    SDL_ClearError();
    samples.Chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.Frames.data()),
                                          static_cast<Uint32>(samples.Frames.size() * sizeof(float))));
    if (!samples.Chunk) Tell(path, SDL_GetError());
    return samples.Chunk.get();
}

std::vector<int> Mixer::VoicesOf(AudioClip clip) const {
    std::vector<int> voices;
    for (int voice = 0; voice < std::ssize(_voices); ++voice) {
        if (_voices[voice].Sound.Clip == clip && Mix_Playing(voice) && Mix_FadingChannel(voice) != MIX_FADING_OUT)
            voices.push_back(voice);
    }
    std::ranges::sort(voices, {}, [this](int voice) { return _voices[voice].StartTime; });
    return voices;
}

// Both factors lie between 0 and 1, so the product does too: a clip at 0.8 on a track at 0.5 plays
// at 0.4.
float Mixer::LevelOf(const Playback& playback) const {
    return Clamp01(playback.Volume) * _audio.TrackVolume(playback.Track);
}

} // namespace Engine
