#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundStream.h"

struct _SDL_AudioStream;

/// Reads sound files as the output plays them, one way for the game, `check` and the fuzzer alike. A file is opened as
/// what its name says it is, an ".ogg" as Ogg Vorbis and a ".wav" as a wave, its headers are read before a sample is
/// decoded, and its samples are converted to the output's format. Music is read a piece at a time as it plays, and an
/// effect is decoded whole. Each throws `AssetError` for a file that is missing or refused, naming it and saying why.
namespace Engine::SoundDecoder {

/// The output plays stereo floats at this rate, and every sound is converted to it.
constexpr int OutputRate = 44100;
constexpr int OutputChannels = 2;

/// Music is decoded this many frames at a time.
constexpr std::size_t PieceFrames = 2048;

/// An effect is held whole once it is decoded, so it may last no longer than this: four times the longest that the
/// game ships (2.4 s).
constexpr int LongestEffectSeconds = 10;

/// Opens the output in its format, on the audio subsystem that is already started.
bool OpenOutput();

/// The sound at the asset path, or in the bytes given for a file at the path, which must outlive it.
std::unique_ptr<SoundStream> Open(const std::string& path);
std::unique_ptr<SoundStream> Open(std::string_view bytes, const std::string& path);

/// A sound in the output's format from its first frame on, and, where it is looped, over again from its first frame
/// once it ends, with nothing between.
class OutputSound {
public:
    OutputSound(std::unique_ptr<SoundStream> sound, std::string path, bool isLooped);
    ~OutputSound();
    OutputSound(OutputSound&&) noexcept;
    OutputSound& operator=(OutputSound&&) noexcept;

    /// Fills `stereo` with frames, left and right in turn, and says how many: fewer only once the sound has ended.
    std::size_t Read(std::span<float> stereo);

    /// The frames of the sound's own that were read since it last began.
    std::uint64_t SoundFrames() const { return _soundFrames; }

private:
    void Decode();
    void PutHeld();
    void Put(std::span<const float> samples);

    /// None once a short loop is held whole.
    std::unique_ptr<SoundStream> _sound;
    std::string _path;
    bool _isLooped;
    bool _isHolding;
    std::size_t _channels;
    std::unique_ptr<_SDL_AudioStream, void (*)(_SDL_AudioStream*)> _converter;
    std::vector<float> _samples;
    std::vector<float> _held;
    std::uint64_t _soundFrames = 0;
    bool _hasEnded = false;
};

/// Music as its stream reads it, looped or not.
OutputSound OpenMusic(const std::string& path, bool isLooped);

/// Of music, `check` and the fuzzer decode this much: every header, and the first few pieces of each stream.
constexpr long OpeningSeconds = 4;

/// What looped music plays first, for this many seconds, read as its stream reads it.
void DecodeOpening(const std::string& path, long seconds);
void DecodeOpening(std::string_view bytes, const std::string& path, long seconds);

/// An effect whole, as stereo frames, left and right in turn. One that lasts too long is refused as soon as it has.
std::vector<float> DecodeEffect(const std::string& path);
std::vector<float> DecodeEffect(std::string_view bytes, const std::string& path);

} // namespace Engine::SoundDecoder
