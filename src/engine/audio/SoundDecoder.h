#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
// As SDL_mixer declares it, so that this header needs none of its own.
typedef struct _Mix_Music Mix_Music;

namespace Engine {

/// Reads sound files as the output plays them: music is opened to be streamed, and an effect is decoded whole. The
/// headers of a file are checked before any decoder sees it, and a file is decoded as what its name says it is, an
/// ".ogg" as Ogg Vorbis and a ".wav" as a wave, never as what a decoder guesses from its content. Each throws
/// `AssetError` for a file that is missing or refused, naming it and saying why.
namespace SoundDecoder {

/// Every sound is decoded to the rate that the output plays.
constexpr int OutputRate = 44100;

template <class Loaded>
using Owned = std::unique_ptr<Loaded, void (*)(Loaded*)>;

/// Opens the output in the format that the decoders decode to, on the audio subsystem that is already started.
bool OpenOutput();

/// The decoders decode to the output's format, so they need an output. Where there is none, this opens one that is
/// heard nowhere, for as long as it lives.
class DecodingOutput {
public:
    DecodingOutput();
    ~DecodingOutput();
    DecodingOutput(const DecodingOutput&) = delete;
    DecodingOutput& operator=(const DecodingOutput&) = delete;

private:
    bool _isOwn = false;
};

/// Music is read a piece at a time as it plays.
Owned<Mix_Music> OpenStream(const std::string& path);

/// An effect is decoded whole, so it is one whose length can be known, or held to, before it takes its room.
Owned<Mix_Chunk> DecodeEffect(const std::string& path);

} // namespace SoundDecoder
} // namespace Engine
