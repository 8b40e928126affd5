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

using SoundDecoder::Owned;

constexpr int EffectVoices = 32;
constexpr int UIVoices = 8;

/// More copies of one clip than this are heard as a blur, so the oldest gives way.
constexpr std::size_t MostCopies = 4;

/// Copies that start this close together are heard as one louder sound, so only the first plays.
constexpr double ShortestRepeat = 0.03;

// Sound that starts or stops in mid-wave clicks.
constexpr int EffectFadeMilliseconds = 40;
constexpr int MusicFadeMilliseconds = 250;

int GroupOf(AudioTrack track) {
    return static_cast<int>(track);
}

int RepeatsOf(const Playback& playback) {
    return playback.IsLooped ? -1 : 0;
}

/// What the clip's file gives, or null after telling the player why it gives nothing.
template <class Loaded>
Loaded* LoadOrTell(AudioClip clip, Owned<Loaded> (*load)(const std::string& path)) {
    const std::string path = Mixer::PathOf(clip);
    try {
        return load(path).release();
    } catch (const AssetError& error) {
        Log::Alert(fmt::format("{} cannot be played: {}", path, error.Reason()));
        return nullptr;
    }
}

void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

} // namespace

struct Mixer::Stream {
    Playback Sound;
    Owned<Mix_Music> File;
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
    return Assets::FirstOf({compressed, samples}).value_or(std::move(samples));
}

std::vector<std::string> Mixer::Refusals(std::span<const Playback> sounds) {
    // Closing an output waits for its thread, so one serves them all.
    const SoundDecoder::DecodingOutput output;
    std::vector<std::string> refusals;
    for (const Playback& sound : sounds) {
        try {
            if (sound.Track == AudioTrack::Music) {
                SoundDecoder::OpenStream(PathOf(sound.Clip));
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
    Mix_GroupChannels(0, EffectVoices - 1, GroupOf(AudioTrack::Effects));
    Mix_GroupChannels(EffectVoices, EffectVoices + UIVoices - 1, GroupOf(AudioTrack::UI));
    Mix_SetPostMix(Limit, &_limiter);
}

Mixer::~Mixer() {
    Mix_HaltMusic();
    _stream.reset();
    _samples.clear();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const Playback& playback) {
    if (playback.Track == AudioTrack::Music) {
        Stop(AudioTrack::Music);
        _waitingMusic = playback;
    } else {
        PlayEffect(playback);
    }
}

void Mixer::Stop(AudioTrack track) {
    if (track == AudioTrack::Music) {
        _waitingMusic.reset();
        Mix_FadeOutMusic(MusicFadeMilliseconds);
    } else {
        // A muted voice does not fade, so it is given the same time to live instead.
        Mix_FadeOutGroup(GroupOf(track), EffectFadeMilliseconds);
        for (int voice = 0; voice < std::ssize(_voices); ++voice) {
            if (_voices[voice].Sound.Track == track) Mix_ExpireChannel(voice, EffectFadeMilliseconds);
        }
    }
}

void Mixer::RefreshVolumes() {
    if (_stream) Mix_VolumeMusic(LevelOf(_stream->Sound));
    for (int voice = 0; voice < std::ssize(_voices); ++voice) Mix_Volume(voice, LevelOf(_voices[voice].Sound));
}

void Mixer::StartWaitingMusic() {
    if (!_waitingMusic || Mix_PlayingMusic()) return;
    const AudioClip clip = _waitingMusic->Clip;
    Mix_Music* music = _refusedMusic.contains(clip.Index()) ? nullptr : LoadOrTell(clip, SoundDecoder::OpenStream);
    if (!music) _refusedMusic.insert(clip.Index());
    _stream = std::make_unique<Stream>(Stream{*_waitingMusic, {music, Mix_FreeMusic}});
    _waitingMusic.reset();
    if (!_stream->File) return;
    Mix_VolumeMusic(LevelOf(_stream->Sound));
    Mix_FadeInMusic(_stream->File.get(), RepeatsOf(_stream->Sound), MusicFadeMilliseconds);
}

void Mixer::PlayEffect(const Playback& playback) {
    Mix_Chunk* samples = SamplesOf(playback.Clip);
    if (!samples) return;

    const std::vector<int> copies = VoicesOf(playback.Clip);
    if (!copies.empty() && Time::RealNow() - _voices[copies.back()].StartTime < ShortestRepeat) return;
    if (copies.size() >= MostCopies) Mix_FadeOutChannel(copies.front(), EffectFadeMilliseconds);

    // The oldest is asked for first, because it may fall silent between the two questions.
    const int oldest = Mix_GroupOldest(GroupOf(playback.Track));
    const int free = Mix_GroupAvailable(GroupOf(playback.Track));
    const int voice = free >= 0 ? free : oldest;
    _voices[voice] = {playback, Time::RealNow()};
    Mix_HaltChannel(voice);
    Mix_Volume(voice, LevelOf(playback));
    Mix_PlayChannel(voice, samples, RepeatsOf(playback));
}

Mix_Chunk* Mixer::SamplesOf(AudioClip clip) {
    const auto [entry, isNew] = _samples.try_emplace(clip.Index(), nullptr, Mix_FreeChunk);
    Samples& samples = entry->second;
    if (isNew) samples.reset(LoadOrTell(clip, SoundDecoder::DecodeEffect));
    return samples.get();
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

int Mixer::LevelOf(const Playback& playback) const {
    return RoundToInt(Clamp01(playback.Volume) * _audio.TrackVolume(playback.Track) * MIX_MAX_VOLUME);
}

} // namespace Engine
