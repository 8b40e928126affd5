#include "Fuzz.h"
#include "HeapBudget.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/UnfitSounds.h"
#include "engine/storage/Assets.h"

// The input is a sound file, read as `check` and the game read it under each of the two names that a clip may have,
// as an effect and as music, by the very functions that they call: an effect is decoded whole, and music for its
// first seconds as its stream decodes it, looped. Whatever the bytes, each may only be refused with an `AssetError`,
// and within the budget of heap below, since a file that takes more would take the game past what it may hold.
namespace {

using namespace Engine;

constexpr const char* Paths[] = {"audio/Fuzzed.ogg", "audio/Fuzzed.wav"};

/// The game holds 144 MiB at the menu, with its own sounds, and may reach 300 MiB, which leaves 156 MiB for what a
/// file takes above that: the most heap that reading and decoding it holds at once.
constexpr std::size_t HeapBytes = std::size_t{156} << 20;

/// The opening of music is all that a run decodes of it, so a seed of Ogg Vorbis keeps the pages that begin within
/// this many bytes. The built waves are short effects, and are kept whole.
constexpr std::size_t LongestSeed = 64 << 10;

std::string Opening(std::string sound) {
    if (sound.size() <= LongestSeed || !sound.starts_with("OggS")) return sound;
    const std::size_t lastPage = sound.rfind("OggS", LongestSeed);
    sound.resize(lastPage == std::string::npos || lastPage == 0 ? LongestSeed : lastPage);
    return sound;
}

template <class Reading>
void Refusable(Reading read) {
    try {
        read();
    } catch (const AssetError&) {
    }
}

} // namespace

namespace Fuzz {

/// The game's own sounds, and shapes that the checks have refused or that take a decoder down a path of its own, each
/// made small: chained streams, rates that no output plays, lengths that the pages misstate, huge codebooks, many
/// comments or chunks, waves of every sample format, AIFF, FLAC and MP3.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const char* extension : {".ogg", ".wav"}) {
        for (const std::string& file : Assets::List("audio", extension)) seeds.push_back(Opening(Assets::Read(file)));
    }
    const std::string tenth = ShortVorbis();
    for (std::string shape : {tenth,
                              QuietMinute(),
                              QuietMinuteClaimingASecond(),
                              Chained(std::vector(17, tenth)),
                              Chained({tenth, VorbisAt(tenth, 22'050)}),
                              VorbisAt(tenth, 4'194'302),
                              VorbisOfAHugeCodebook(),
                              VorbisOfHugeCodebooks(256),
                              VorbisOfEmptyComments(20'000),
                              WaveAt(4'194'302, 1000),
                              WaveAt(7999, 100),
                              WaveEndingInAFormatAt(44'100),
                              WaveWithEmptyChunks(10'000, "data"),
                              WaveOf(1, 1, 8, 8000, 1000),
                              WaveOf(1, 2, 24, 96'000, 1000, true),
                              WaveOf(3, 8, 32, 44'100, 1000),
                              AiffAt(44'100, 1000),
                              AiffAt(8000, 100, 257, 16),
                              QuietMinuteOfUntoldLength(),
                              FlacAtOneHertz(),
                              Mp3WithATitleClaiming16MiB(8000)})
        seeds.push_back(std::move(shape));
    return seeds;
}

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::HeapBudget budget(HeapBytes);
    const std::string_view bytes = Fuzz::AsText(data, size);
    for (const std::string path : Paths) {
        Refusable([&] { SoundDecoder::DecodeEffect(bytes, path); });
        Refusable([&] { SoundDecoder::DecodeOpening(bytes, path, SoundDecoder::OpeningSeconds); });
    }
    return 0;
}
