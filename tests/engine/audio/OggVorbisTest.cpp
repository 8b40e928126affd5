#include <gmock/gmock.h>

#include "engine/audio/OggShapes.h"
#include "engine/audio/OggVorbis.h"
#include "engine/audio/VorbisBits.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

constexpr std::size_t Bound = 1 << 16;

/// A mono stream at 44.1 kHz of blocks of 8192 samples, whose sound is one packet of this many bytes.
std::string MonoOfLongBlocks(std::size_t soundBytes = 1) {
    std::string identification = IdentificationHeader(1, 44100);
    // The two sizes of block, in four bits each, after the type, name, version, channels, rate and three bit rates.
    identification[28] = '\xdd';
    return OggStream({identification, CommentHeader(0), SetupHeader({{}}), std::string(soundBytes, '\0')});
}

/// The decoder refuses just what the reader of headers refuses, in the same words, and reads no further for it than
/// a few blocks past the bound that the file oversteps.
TEST(OggVorbis, OpensOnlyWhatTheReaderOfHeadersTakes) {
    const std::string eight = Synth::ToVorbis(Synth::Sound(4410), 1.0f, 8, 44100);
    const std::string differ = "it is not a sound that can be decoded (its streams differ in their rate or channels)";
    const std::string tooLong =
        "a packet of its sound holds more than 65536 bytes, and a packet may hold 65536 at most";
    const struct {
        std::string Name;
        std::string Bytes;
        std::string Reason;
    } cases[] = {
        {"8 channels chained to mono of long blocks", Chained({eight, MonoOfLongBlocks()}), differ},
        {"a rate that changes", Chained({ShortVorbis(), VorbisAt(ShortVorbis(), 22050)}), differ},
        {"a packet of sound over 4 MB of pages", MonoOfLongBlocks(4 << 20), tooLong},
        {"a packet of sound past its bound", MonoOfLongBlocks(Bound + 1), tooLong},
        {"a packet of sound at its bound", MonoOfLongBlocks(Bound), ""},
        {"a wave", WaveAt(8000, 100), "it is a WAV, and an .ogg file must be Ogg Vorbis"},
        {"a header of 80 KB", VorbisOfEmptyComments(20000), "it has 20000 comments, and a sound may have 256 at most"},
        {"17 streams", Chained(std::vector(17, ShortVorbis())),
         "it chains more than 16 Ogg streams, and a sound may chain 16 at most"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        SCOPED_TRACE(name);
        WatchedBytes read(bytes);
        EXPECT_EQ(ReadSoundHeaders(read, SoundType::Vorbis).Refusal, reason);
        EXPECT_LE(read.Furthest, 4 * Bound);
        try {
            OggVorbis::Open(std::make_unique<HeldBytes>(bytes), "audio/Test.ogg");
            EXPECT_EQ(reason, "");
        } catch (const AssetError& error) {
            EXPECT_EQ(error.Reason(), reason);
        }
    }
}

} // namespace
} // namespace Engine
