#pragma once

#include <memory>
#include <string>
#include <string_view>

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

/// As the two above, from the bytes of a file at the path, which need not be there. The music reads the bytes as it
/// plays, so they must outlive it.
Owned<Mix_Music> OpenStream(std::string_view bytes, const std::string& path);
Owned<Mix_Chunk> DecodeEffect(std::string_view bytes, const std::string& path);

/// Opens music from the bytes as `OpenStream` does, then decodes what the stream would play first, without an output
/// that plays it: Ogg Vorbis for this many seconds with libvorbisfile, and a wave that claims to last no longer whole,
/// as an effect is decoded.
void DecodeOpening(std::string_view bytes, const std::string& path, long seconds);

} // namespace SoundDecoder
} // namespace Engine
