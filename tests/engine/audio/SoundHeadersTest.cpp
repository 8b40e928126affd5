/*
 * Checks what the reader of sound headers makes of files built in memory: it either takes them and
 * tells their format, channels, rate and frames, or refuses them with a sentence that says why.
 * The tables of refusals go through ExpectRefusals, which compares the whole sentence, so a change
 * of wording or of a limit has to be made here too. Several limits have a case on either side, the
 * one taken and the one refused often in different tests. The last test hands the reader a
 * WatchedBytes in place of using Read, since it measures how far into the file the reader went.
 */
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/OggShapes.h"
#include "engine/audio/SoundHeaders.h"
#include "engine/audio/UnfitSounds.h"
#include "engine/audio/VorbisBits.h"
#include "synth/Vorbis.h"

namespace Engine {
namespace {

// The entries that one codebook may have, and also the bytes that a setup header may hold. The
// last test counts its allowance for reading ahead in the same unit.
constexpr std::uint32_t Bound = 1 << 16;

// Makes a new source for each call, so nothing carries over from one case to the next.
SoundHeaders Read(std::string_view bytes, SoundType type) {
    HeldBytes file(bytes);
    return ReadSoundHeaders(file, type);
}

// Both ends of the range are allowed: the cases take 8000 and 192000, and refuse 7999 and 192001.
std::string OddRate(long rate) {
    return fmt::format("it is sampled at {} Hz, and a sound may be sampled at 8000 to 192000 Hz", rate);
}

// The type asked for chooses the rule that ends a refusal, not what the bytes are: the same Opus
// file is refused with this rule when read as Vorbis, and with the next when read as a wave.
const std::string OggRule = "an .ogg file must be Ogg Vorbis";
const std::string WaveRule = "a .wav file must be a WAV of PCM or float samples";
// Does not tell which part is broken, so a case that expects it must be whole in every other
// respect, or it would pass for the wrong reason.
const std::string Damaged = "it is not a sound that can be decoded (a header is damaged)";

struct Refusal {
    std::string Name;
    std::string Bytes;
    SoundType Type;
    std::string Reason;
};

// Expects and does not assert, so that one failing case does not keep the rest of the table from
// running.
void ExpectRefusals(const std::vector<Refusal>& cases) {
    for (const auto& [name, bytes, type, reason] : cases) {
        EXPECT_EQ(Read(bytes, type).Refusal, reason) << name;
    }
}

/// Residues that a book of 65,536 entries in 16 dimensions classifies, for which libvorbis makes a table of 65,536
/// entries each, one allocation for each entry, when it prepares to decode.
std::string ResiduesSharingAClassifier(std::size_t residues) {
    // Two classes of partition in 16 dimensions make 2^16 = 65,536 combinations, exactly as many
    // as the book has entries, so the classifier is filled and still valid.
    VorbisSetup setup{.Books = {{.Dimensions = 16, .Entries = 1 << 16}}};
    // Each residue adds a few bytes to the header but a whole table to the decoder. The refusals
    // below give 35 MiB for six and 355 MiB for 64, so one takes about (355 - 35) / 58 = 5.5 MiB,
    // and five stay under the 32 MiB allowed.
    setup.Residues.assign(residues, Residue{.Cascades = {0, 0}});
    return VorbisOf(setup);
}

/// The encoder's stereo, with the comments of a tagger that adds a cover art of this many bytes.
std::string WithCoverArt(std::size_t bytes) {
    return WithComments(ShortVorbis(), TagHeader("a tagger", {"TITLE=Ember", CoverArt(bytes)}));
}

TEST(SoundHeaders, TakesTheShapesThatMakersWriteAndSaysWhatTheyAre) {
    const std::string tenth = ShortVorbis();
    // A lookup of the first type has as many values as the largest number whose power by the
    // dimensions is within the entries. 1^32 is within 65,536 and 2^32 is not, so it must be 1
    // here. Unpacked, the book still gives 65,536 * 32 = 2^21 values.
    const Codebook widest{.Dimensions = 32, .Entries = Bound, .LookupType = 1, .LookupValues = 1};
    // The list is already in the wave when a case adds a bext chunk, so the reader has to get past
    // both.
    const std::string withList = WithChunk(WaveAt(44100, 100), "LIST", TitleWithoutItsEnd());
    // The bound on entries is for one book and not for their sum: nine of these have 589,824
    // entries together, and are taken in one stream and in each of two.
    const Codebook full{.Entries = Bound};
    // The 4,096 values are a bound on one book as well: seventeen of these look up 69,632
    // together. By the first type, 64 values in two dimensions are enough for 64 * 64 = 4,096
    // entries.
    const Codebook looked{.Entries = 4096, .LookupType = 2, .LookupValues = 4096};
    const struct {
        std::string Name;
        std::string Bytes;
        SoundType Type;
        SampleFormat Format;
        int Channels;
        long Rate;
        // 0 for Vorbis, whose headers do not state a length. For a wave it counts whole frames, so
        // half a frame after 100 leaves it at 100.
        std::uint64_t Frames;
    } cases[] = {
        {"stereo Vorbis", tenth, SoundType::Vorbis, SampleFormat::Vorbis, 2, 44100, 0},
        {"16 chained streams", Chained(std::vector(16, tenth)), SoundType::Vorbis, SampleFormat::Vorbis, 2, 44100, 0},
        {"8 channels at 192 kHz, quality 1", Synth::ToVorbis(Synth::Sound(19200), 1.0f, 8, 192000), SoundType::Vorbis,
         SampleFormat::Vorbis, 8, 192000, 0},
        {"mono at 8 kHz, quality 10", Synth::ToVorbis(Synth::Sound(800), 10.0f, 1, 8000), SoundType::Vorbis,
         SampleFormat::Vorbis, 1, 8000, 0},
        {"books at their bounds", VorbisOfBooks({widest, widest, {.Entries = Bound}}), SoundType::Vorbis,
         SampleFormat::Vorbis, 1, 8000, 0},
        {"lookups at their bounds",
         VorbisOfBooks({{.Dimensions = 2, .Entries = 4096, .LookupType = 1, .LookupValues = 64},
                        {.Entries = 4096, .LookupType = 2, .LookupValues = 4096}}),
         SoundType::Vorbis, SampleFormat::Vorbis, 1, 8000, 0},
        {"one stream of nine full books", VorbisOfBooks(std::vector(9, Codebook{.Entries = Bound})), SoundType::Vorbis,
         SampleFormat::Vorbis, 1, 8000, 0},
        {"nine full books in each of two streams", Chained(std::vector(2, VorbisOfBooks(std::vector(9, full)))),
         SoundType::Vorbis, SampleFormat::Vorbis, 1, 8000, 0},
        {"three books that unpack to 2^21 values each", VorbisOfBooks(std::vector(3, widest)), SoundType::Vorbis,
         SampleFormat::Vorbis, 1, 8000, 0},
        {"seventeen books that look up 4,096 values each", VorbisOfBooks(std::vector(17, looked)), SoundType::Vorbis,
         SampleFormat::Vorbis, 1, 8000, 0},
        {"five residues sharing a classifier of 65,536 entries", ResiduesSharingAClassifier(5), SoundType::Vorbis,
         SampleFormat::Vorbis, 1, 8000, 0},
        {"the encoder's with a cover art of 60 KB", WithCoverArt(60 << 10), SoundType::Vorbis, SampleFormat::Vorbis, 2,
         44100, 0},
        {"the encoder's with a cover art of 8 MiB", WithCoverArt(8 << 20), SoundType::Vorbis, SampleFormat::Vorbis, 2,
         44100, 0},
        {"256 comments", VorbisOfEmptyComments(256), SoundType::Vorbis, SampleFormat::Vorbis, 1, 8000, 0},
        {"16-bit stereo", WaveAt(44100, 1000), SoundType::Wave, SampleFormat::Integer, 2, 44100, 1000},
        {"8-bit mono", WaveOf(1, 1, 8, 8000, 10), SoundType::Wave, SampleFormat::Integer, 1, 8000, 10},
        {"8 channels of floats", WaveOf(3, 8, 32, 48000, 100), SoundType::Wave, SampleFormat::Float, 8, 48000, 100},
        {"extensible 24-bit", WaveOf(1, 6, 24, 96000, 100, true), SoundType::Wave, SampleFormat::Integer, 6, 96000,
         100},
        {"extensible floats", WaveOf(3, 2, 32, 192000, 100, true), SoundType::Wave, SampleFormat::Float, 2, 192000,
         100},
        {"64 chunks", WaveWithEmptyChunks(62, "LIST"), SoundType::Wave, SampleFormat::Integer, 2, 44100, 100},
        {"an iXML chunk of odd length, padded", WithChunk(WaveAt(44100, 100), "iXML", std::string(4691, 'x')),
         SoundType::Wave, SampleFormat::Integer, 2, 44100, 100},
        {"a bext chunk of odd length, padded, and a list", WithChunk(withList, "bext", std::string(603, '\0')),
         SoundType::Wave, SampleFormat::Integer, 2, 44100, 100},
        {"a sampler claiming 2^31 loops", WithChunk(WaveAt(44100, 100), "smpl", SamplerChunk(1u << 31, {})),
         SoundType::Wave, SampleFormat::Integer, 2, 44100, 100},
        {"an ID3 title claiming 16 MiB", WithChunk(WaveAt(44100, 100), "id3 ", Id3TitleClaiming16MiB()),
         SoundType::Wave, SampleFormat::Integer, 2, 44100, 100},
        {"half a frame after the samples", WithHalfAFrame(WaveAt(44100, 100)), SoundType::Wave, SampleFormat::Integer,
         2, 44100, 100},
    };
    for (const auto& [name, bytes, type, format, channels, rate, frames] : cases) {
        SCOPED_TRACE(name);
        const SoundHeaders headers = Read(bytes, type);
        // An empty refusal means that the sound is taken. Checked ahead of the fields, it shows
        // the reason first when a case is refused by mistake.
        EXPECT_EQ(headers.Refusal, "");
        EXPECT_EQ(headers.Format, format);
        EXPECT_EQ(headers.Channels, channels);
        EXPECT_EQ(headers.Rate, rate);
        EXPECT_EQ(headers.Frames, frames);
    }
}

// The first packet of a stream tells its codec. The second, 20 zero bytes, has the mark of none.
std::string OggOf(std::string_view firstPacket) {
    return OggStream({std::string(firstPacket), std::string(20, '\0')});
}

TEST(SoundHeaders, RefusesEveryOtherKindOfSoundByWhatItIs) {
    const std::string tenth = ShortVorbis();
    const std::string wave = WaveAt(44100, 100);
    // The length is given because the packet holds zero bytes: a string made from the bare literal
    // would end at the first of them.
    const std::string opus = OggOf(std::string("OpusHead\x01\x02\x38\x01\x80\xbb\0\0\0\0\0", 19));
    // A frame of 4 + 413 = 417 bytes. Its case lays two end to end, so that a second header stands
    // right where the first frame ends.
    const std::string mp3Frame = std::string("\xff\xfb\x90\x00", 4) + std::string(413, '\0');
    // Some module formats have their mark deep in the file, at byte 1080 or 44 in these cases, so
    // zeros fill the way to it.
    const auto at = [](std::size_t place, std::string_view tag) { return std::string(place, '\0') + std::string(tag); };
    // Only the format's tag differs between these waves. The extensible form keeps it in another
    // place, and the refusal must name the codec from there just the same.
    const auto waveOf = [&](std::uint16_t tag, bool isExtensible) {
        return WaveOf(tag, 1, 16, 8000, 10, isExtensible);
    };
    // The kind of file is judged before its numbers: the AIFF of 257 channels is refused for being
    // AIFF, with no word of its channels. A chain is judged by its later streams too, since the
    // Vorbis before the Opus is good by itself.
    ExpectRefusals({
        {"FLAC", FlacAtOneHertz(), SoundType::Vorbis, "it is FLAC, and " + OggRule},
        {"FLAC in Ogg",
         OggOf("\x7f"
               "FLAC\x01\x00\x00\x01"),
         SoundType::Vorbis, "it is FLAC, and " + OggRule},
        {"Opus", opus, SoundType::Vorbis, "it is Opus, and " + OggRule},
        {"Vorbis chained to Opus", Chained({tenth, opus}), SoundType::Vorbis, "it is Opus, and " + OggRule},
        {"Speex", OggOf("Speex   1.2"), SoundType::Vorbis, "it is Speex, and " + OggRule},
        {"video", OggOf("\x80theora"), SoundType::Vorbis, "it is Ogg of another codec than Vorbis, and " + OggRule},
        {"MP3 with a tag", Mp3WithATitleClaiming16MiB(20000), SoundType::Vorbis, "it is MP3, and " + OggRule},
        {"MP3 without one", mp3Frame + mp3Frame, SoundType::Wave, "it is MP3, and " + WaveRule},
        {"MIDI", std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14), SoundType::Vorbis, "it is MIDI, and " + OggRule},
        {"a module", at(1080, "M.K.") + std::string(2000, '\0'), SoundType::Wave,
         "it is a tracker module, and " + WaveRule},
        {"a module of 8 channels", at(1080, "8CHN"), SoundType::Wave, "it is a tracker module, and " + WaveRule},
        {"an extended module", "Extended Module: tune", SoundType::Vorbis, "it is a tracker module, and " + OggRule},
        {"a module of 32 channels", at(44, "SCRM") + std::string(100, '\0'), SoundType::Vorbis,
         "it is a tracker module, and " + OggRule},
        {"an impulse", "IMPM" + std::string(100, '\0'), SoundType::Wave, "it is a tracker module, and " + WaveRule},
        {"AIFF", AiffAt(44100, 1000), SoundType::Wave, "it is AIFF, and " + WaveRule},
        {"AIFF of 257 channels", AiffAt(8000, 100, 257, 16), SoundType::Wave, "it is AIFF, and " + WaveRule},
        {"a wave as .ogg", wave, SoundType::Vorbis, "it is a WAV, and " + OggRule},
        {"Vorbis as .wav", tenth, SoundType::Wave, "it is Ogg Vorbis, and " + WaveRule},
        {"Opus as .wav", opus, SoundType::Wave, "it is Opus, and " + WaveRule},
        {"ADPCM", waveOf(2, false), SoundType::Wave, "it is a WAV of ADPCM samples, and " + WaveRule},
        {"\xc2\xb5-law", waveOf(7, false), SoundType::Wave, "it is a WAV of \xc2\xb5-law samples, and " + WaveRule},
        {"extensible ADPCM", waveOf(0x11, true), SoundType::Wave, "it is a WAV of IMA ADPCM samples, and " + WaveRule},
        {"noise", RandomBytes(5000), SoundType::Vorbis, "it is not a sound that can be decoded, and " + OggRule},
        {"nothing", "", SoundType::Wave, "it is not a sound that can be decoded, and " + WaveRule},
    });
}

// Nothing but the channels and the rate varies, so a refusal can be laid to one of those two.
std::string WithIdentification(std::uint32_t channels, std::uint32_t rate) {
    return OggStream({IdentificationHeader(channels, rate), CommentHeader(0), SetupHeader({{}}), std::string(1, '\0')});
}

TEST(SoundHeaders, RefusesVorbisWhoseHeadersWouldTakeADecoderPastItsRoom) {
    // Each is within the bounds of a single book, and only the sum refuses them: 2^21 values of 4
    // bytes are 8 MiB, four books make 32 MiB, and what else decoding needs brings it to 36. Three
    // of them are taken in the test of good shapes.
    const Codebook wide{.Dimensions = 32, .Entries = Bound, .LookupType = 1, .LookupValues = 1};
    std::string unsynced = VorbisOfBooks({{}});
    // These letters begin a codebook. Changing the first one leaves every size as it was, so the
    // book is out of step and nothing else is.
    unsynced[unsynced.find("BCV")] = 'X';
    // The setup lies in the second page, which begins where the header and body of the first end.
    // Without a new checksum the page itself would count as damaged, and the reader would not get
    // as far as the codebook.
    Reseal(unsynced, PageSizes(unsynced, 0).first + PageSizes(unsynced, 0).second);
    const std::string tenth = ShortVorbis();
    // Its last page, the one that ends it, given to a stream that never began.
    std::string stray = Chained({tenth, tenth});
    const std::size_t strayPage = stray.rfind("OggS");
    // Bytes 14 to 17 of a page's header are the serial number of its stream. With another number
    // there, the page belongs to no stream that began, and the second stream loses its end.
    WriteLittleEndian(stray, strayPage + 14, 999, 4);
    // Sealed anew, so that the page passes its checksum and is judged by its stream.
    Reseal(stray, strayPage);
    // The setup of 80 KB has only books within their bounds, but lists every length in 5 bits: 2 *
    // 65,536 * 5 / 8 = 81,920 bytes, over the 65,536 allowed. The comment of 12 MiB fills the
    // bound of 12,582,912 bytes by itself, and the fields around it carry the header past. The
    // stream cut short lacks its last page, so the next one begins before it has ended.
    ExpectRefusals({
        {"a book of 2^21 - 1 entries", VorbisOfAHugeCodebook(), SoundType::Vorbis,
         "a codebook of its has 2097151 entries, and a codebook may have 65536 at most"},
        {"256 books of 2^23 - 1", VorbisOfHugeCodebooks(256), SoundType::Vorbis,
         "a codebook of its has 8388607 entries, and a codebook may have 65536 at most"},
        {"one entry too many", VorbisOfBooks({{.Entries = Bound + 1}}), SoundType::Vorbis,
         "a codebook of its has 65537 entries, and a codebook may have 65536 at most"},
        {"too many dimensions", VorbisOfBooks({{.Dimensions = 33}}), SoundType::Vorbis,
         "a codebook of its has 33 dimensions, and a codebook may have 1 to 32"},
        {"no dimensions", VorbisOfBooks({{.Dimensions = 0}}), SoundType::Vorbis,
         "a codebook of its has 0 dimensions, and a codebook may have 1 to 32"},
        {"a lookup of the second type", VorbisOfBooks({{.Entries = 4097, .LookupType = 2, .LookupValues = 4097}}),
         SoundType::Vorbis, "a codebook of its looks up 4097 values, and a codebook may look up 4096 at most"},
        {"a lookup of the first type", VorbisOfBooks({{.Entries = 4097, .LookupType = 1, .LookupValues = 4097}}),
         SoundType::Vorbis, "a codebook of its looks up 4097 values, and a codebook may look up 4096 at most"},
        {"64 residues sharing a classifier of 65,536 entries", ResiduesSharingAClassifier(64), SoundType::Vorbis,
         "decoding it would take 355 MiB, and a sound may take 32 MiB at most"},
        {"six residues sharing it", ResiduesSharingAClassifier(6), SoundType::Vorbis,
         "decoding it would take 35 MiB, and a sound may take 32 MiB at most"},
        {"lookups that unpack too far", VorbisOfBooks({wide, wide, wide, wide}), SoundType::Vorbis,
         "decoding it would take 36 MiB, and a sound may take 32 MiB at most"},
        {"257 comments", VorbisOfEmptyComments(257), SoundType::Vorbis,
         "it has 257 comments, and a sound may have 256 at most"},
        {"a comment of 12 MiB",
         OggStream({IdentificationHeader(1, 8000), TagHeader("", {std::string(12 << 20, 'a')}), SetupHeader({{}}),
                    std::string(1, '\0')}),
         SoundType::Vorbis,
         "its comment header holds more than 12582912 bytes, and a comment header may hold 12582912 at most"},
        {"a setup of 80 KB",
         VorbisOfBooks(std::vector(2, Codebook{.Entries = Bound, .Lengths = std::vector(Bound, 16)})),
         SoundType::Vorbis, "its setup header holds more than 65536 bytes, and a setup header may hold 65536 at most"},
        {"9 channels", WithIdentification(9, 8000), SoundType::Vorbis,
         "it has 9 channels, and a sound may have 1 to 8"},
        {"no channels", WithIdentification(0, 8000), SoundType::Vorbis,
         "it has 0 channels, and a sound may have 1 to 8"},
        {"a low rate", WithIdentification(2, 7999), SoundType::Vorbis, OddRate(7999)},
        {"17 streams", Chained(std::vector(17, ShortVorbis())), SoundType::Vorbis,
         "it chains more than 16 Ogg streams, and a sound may chain 16 at most"},
        {"a book out of step", unsynced, SoundType::Vorbis, Damaged},
        {"a stream that ends in its headers", ShortVorbis().substr(0, 200), SoundType::Vorbis, Damaged},
        {"a stream cut short by the next", Chained({tenth.substr(0, tenth.rfind("OggS")), tenth}), SoundType::Vorbis,
         "it is not a sound that can be decoded (a stream is damaged)"},
        {"a page of a stream that never began", stray, SoundType::Vorbis,
         "it is not a sound that can be decoded (a stream is damaged)"},
    });
}

/// Three books, one to classify, one of values and one without, a floor and a residue of each type, and a mapping of
/// one submap to each mode.
VorbisSetup SetupOfEveryPart() {
    // The cases below count on these numbers of parts. The last book is 2, so 3 is the first index
    // past it; floors, residues and mappings are two each, so there it is 2. With one more part of
    // a kind, the cases that point just past its end would become valid.
    VorbisSetup setup{
        .Books = {{}, {.Dimensions = 2, .Entries = 4, .LookupType = 1, .LookupValues = 2}, {.Entries = 4}}};
    // A floor of type 0 takes its values from a book, so it needs one with a lookup. Book 1 has
    // it: 2 values in 2 dimensions for its 4 entries.
    setup.Floors = {{}, {.Type = 0, .Books = {1}}};
    // A cascade has a bit for each stage that uses a book. 1 is the first stage and the 8 of a
    // case below the fourth, and as either sets a single bit, one book is enough for both.
    setup.Residues = {{}, {.Type = 2, .Cascades = {1}, .Books = {1}}};
    // Leads to the second floor and the second residue, as the second mode leads to this mapping,
    // so the added parts are in use and not only listed.
    setup.Mappings = {{}, {.Floors = {1}, .Residues = {1}}};
    setup.Modes = {{}, {.IsLong = 1, .Mapping = 1}};
    return setup;
}

/// A floor of the second type whose partitions are all of one class of this many dimensions, and whose posts are at
/// 2, 3 and on.
Floor FloorOfPosts(std::vector<int> partitions, std::vector<int> dimensions) {
    // Seven bits put the ends of the floor at 0 and 128. With six the upper end would be 64, which
    // is also where the last of 63 posts lies (2 + 62), and the good case would be refused for a
    // place and not for a count.
    Floor floor{.Partitions = std::move(partitions), .RangeBits = 7};
    int posts = 0;
    for (const int dimension : dimensions) floor.Classes.push_back({.Dimensions = dimension});
    // A partition brings as many posts as its class has dimensions. The list must have exactly
    // that many, or the reader would take the bits that follow for something else.
    for (const int partition : floor.Partitions) posts += dimensions[static_cast<std::size_t>(partition)];
    // Counting up from 2 keeps the posts apart from one another and from the end at 0.
    for (int post = 0; post < posts; ++post) floor.Posts.push_back(post + 2);
    return floor;
}

/// Every limit that libvorbis holds the setup to when it reads it and prepares to decode, each at the limit and one
/// past it, in three channels.
TEST(SoundHeaders, TakesASetupOnlyAsTheDecoderWould) {
    // The book that chooses a subclass is given by its index, but the book of a subclass by its
    // index plus one, where 0 stands for none. So 2 in the first place and 3 in the second both
    // mean the last book, and 3 and 4 are the first past it.
    const auto floorClass = [](int book, int subbook) {
        return [=](VorbisSetup& setup) {
            setup.Floors[0] = {.Partitions = {0},
                               .Classes = {{.Subclasses = 1, .Book = book, .Subbooks = {0, subbook}}}};
            // Two bits put the ends at 0 and 4. The one post, at 1, lies between them, so the
            // books alone decide the case.
            setup.Floors[0].RangeBits = 2;
            setup.Floors[0].Posts = {1};
        };
    };
    // The ends, 0 and 4 here, count as posts, and no two may share a place. So 1 and 2 are taken,
    // while 1 and 0 meet an end, and 2 and 2 meet each other.
    const auto posts = [](std::vector<int> values) {
        return [=](VorbisSetup& setup) {
            setup.Floors[0] = {.Partitions = {0}, .Classes = {{.Dimensions = 2}}, .RangeBits = 2, .Posts = values};
        };
    };
    const struct {
        std::string Name;
        // Alters a whole setup in place. It should touch one limit only, since the refusal does
        // not tell which limit was broken.
        std::function<void(VorbisSetup&)> Change;
        bool IsTaken;
    } cases[] = {
        {"every part", [](VorbisSetup&) {}, true},
        {"codewords one by one, some unused",
         [](VorbisSetup& setup) {
             // A codeword of n bits fills 1/2^n of the tree, and a length of 0 marks an unused
             // entry. Here 1/2 + 1/4 + 1/4 = 1, so the tree is whole although the second entry has
             // no codeword.
             setup.Books[0] = {.Entries = 4, .Lengths = {1, 0, 2, 2}};
         },
         true},
        {"a codeword too few for a whole tree",
         [](VorbisSetup& setup) {
             // 1/2 + 1/4 leaves a quarter of the tree empty, and some bits would lead to no entry.
             setup.Books[0] = {.Entries = 2, .Lengths = {1, 2}};
         },
         false},
        {"a codeword too many",
         [](VorbisSetup& setup) {
             // Three halves are more than a tree holds. A book of a single codeword is the one
             // exception to a full tree: the next two cases take it with one bit and refuse it
             // with two.
             setup.Books[2] = {.Entries = 3, .Lengths = {1, 1, 1}};
         },
         false},
        {"a book of one codeword of a bit", [](VorbisSetup& setup) { setup.Books[2] = {.Entries = 1}; }, true},
        {"a book of one codeword of two bits",
         [](VorbisSetup& setup) { setup.Books[2] = {.Entries = 1, .Lengths = {2}}; }, false},
        {"a lookup of a third type", [](VorbisSetup& setup) { setup.Books[1].LookupType = 3; }, false},
        {"a time that carries something", [](VorbisSetup& setup) { setup.Times = {1}; }, false},
        {"a floor of a third type", [](VorbisSetup& setup) { setup.Floors[0].Type = 2; }, false},
        {"63 posts",
         [](VorbisSetup& setup) {
             // Seven partitions of 8 dimensions and one of 7 make 56 + 7 = 63 posts. The next case
             // has eight of 8, which make 64.
             setup.Floors[0] = FloorOfPosts({0, 0, 0, 0, 0, 0, 0, 1}, {8, 7});
         },
         true},
        {"64 posts", [](VorbisSetup& setup) { setup.Floors[0] = FloorOfPosts(std::vector(8, 0), {8}); }, false},
        {"posts between the ends", posts({1, 2}), true},
        {"a post at an end", posts({1, 0}), false},
        {"two posts at one place", posts({2, 2}), false},
        {"a class chosen by the last book", floorClass(2, 0), true},
        {"a class chosen by a book past the last", floorClass(3, 0), false},
        {"a subclass of the last book", floorClass(0, 3), true},
        {"a subclass of a book past the last", floorClass(0, 4), false},
        {"a floor of the first type of no order", [](VorbisSetup& setup) { setup.Floors[1].Order = 0; }, false},
        {"of no rate", [](VorbisSetup& setup) { setup.Floors[1].Rate = 0; }, false},
        {"of no scale", [](VorbisSetup& setup) { setup.Floors[1].Scale = 0; }, false},
        {"of a book without values",
         [](VorbisSetup& setup) {
             // Book 1 has values and book 2 has none, so this is refused only if the reader looks
             // past the first book of the list.
             setup.Floors[1].Books = {1, 2};
         },
         false},
        {"of a book past the last", [](VorbisSetup& setup) { setup.Floors[1].Books = {3}; }, false},
        {"a residue of a fourth type", [](VorbisSetup& setup) { setup.Residues[1].Type = 3; }, false},
        {"classified by a book past the last", [](VorbisSetup& setup) { setup.Residues[0].Classifier = 3; }, false},
        {"as many partitions as its classifier has entries",
         [](VorbisSetup& setup) {
             // The classifier needs an entry for every combination of classes that one of its
             // codewords can stand for, which is the classes to the power of its dimensions. Two
             // classes are just within that here.
             setup.Residues[0].Cascades = {0, 0};
         },
         true},
        {"a partition more",
         [](VorbisSetup& setup) {
             // A third class makes more combinations than the classifier has entries.
             setup.Residues[0].Cascades = {0, 0, 0};
         },
         false},
        {"a stage of the fourth", [](VorbisSetup& setup) { setup.Residues[1].Cascades = {8}; }, true},
        {"a stage of a book without values", [](VorbisSetup& setup) { setup.Residues[1].Books = {2}; }, false},
        {"a stage of a book past the last", [](VorbisSetup& setup) { setup.Residues[1].Books = {3}; }, false},
        {"a mapping of a second type", [](VorbisSetup& setup) { setup.Mappings[0].Type = 1; }, false},
        {"the last channel coupled",
         [](VorbisSetup& setup) {
             // Channels count from 0, so 2 is the last of three. Channel 0 is in both pairs, which
             // is allowed as long as the two channels of one pair differ.
             setup.Mappings[0].Couplings = {{2, 0}, {0, 1}};
         },
         true},
        {"a channel past the last coupled",
         [](VorbisSetup& setup) {
             // 3 is the first index past the three channels.
             setup.Mappings[0].Couplings = {{3, 0}};
         },
         false},
        {"a channel coupled to itself",
         [](VorbisSetup& setup) {
             // Channel 1 exists, so it is the pairing with itself that is refused.
             setup.Mappings[0].Couplings = {{1, 1}};
         },
         false},
        {"what is reserved set", [](VorbisSetup& setup) { setup.Mappings[0].Reserved = 1; }, false},
        {"channels in the last submap",
         [](VorbisSetup& setup) {
             // With more than one submap, Channels names the submap of each of the three channels,
             // and Floors and Residues have an entry for each submap. The last submap is 1.
             setup.Mappings[0] = {.Submaps = 2, .Channels = {0, 1, 1}, .Floors = {0, 1}, .Residues = {0, 1}};
         },
         true},
        {"a channel in a submap past the last",
         [](VorbisSetup& setup) {
             // As the case before, but for channel 1 in submap 2, which does not exist.
             setup.Mappings[0] = {.Submaps = 2, .Channels = {0, 2, 1}, .Floors = {0, 1}, .Residues = {0, 1}};
         },
         false},
        {"a submap of a floor past the last", [](VorbisSetup& setup) { setup.Mappings[0].Floors = {2}; }, false},
        {"a submap of a residue past the last", [](VorbisSetup& setup) { setup.Mappings[0].Residues = {2}; }, false},
        {"a mode of a mapping past the last", [](VorbisSetup& setup) { setup.Modes[1].Mapping = 2; }, false},
        {"a mode of a second window", [](VorbisSetup& setup) { setup.Modes[0].Window = 1; }, false},
        {"a mode of a second transform", [](VorbisSetup& setup) { setup.Modes[0].Transform = 1; }, false},
        {"no end", [](VorbisSetup& setup) { setup.Framing = 0; }, false},
    };
    for (const auto& [name, change, isTaken] : cases) {
        // Built anew for each case, so that no change is carried into the next.
        VorbisSetup setup = SetupOfEveryPart();
        change(setup);
        // The couplings and the lists of channels in the cases are made for three channels; with
        // another number, their limits would lie elsewhere.
        EXPECT_EQ(Read(VorbisOf(setup, 3), SoundType::Vorbis).Refusal, isTaken ? "" : Damaged) << name;
    }
}

TEST(SoundHeaders, RefusesAWaveWhoseFormatOrChunksWouldMisleadADecoder) {
    std::string misaligned = WaveOf(1, 2, 16, 8000, 10);
    // Bytes 32 and 33 are the size of a frame, which for two channels of 16 bits is 4.
    WriteLittleEndian(misaligned, 32, 2, 2);
    std::string slow = WaveOf(1, 2, 16, 8000, 10);
    // Bytes 28 to 31 are the bytes a second, which for 8000 frames of 4 bytes are 32000.
    WriteLittleEndian(slow, 28, 16000, 4);
    std::string cut = WaveOf(1, 2, 16, 8000, 100);
    // 100 frames of 4 bytes are 400, and the chunk goes on claiming them after the last byte is
    // gone.
    cut.resize(cut.size() - 1);
    // The size, its low byte first, is 0xfffffff0 = 4294967280, with 4 bytes behind it. The
    // chunk's content begins at byte 92 of 96, and a sum of the two kept in 32 bits would wrap
    // round to 76, inside the file.
    std::string overlong = WaveOf(1, 2, 16, 8000, 10) + std::string("LIST\xf0\xff\xff\xffINFO", 12);
    // Makes the size of the whole file agree again, so that the claim of the last chunk is all
    // that is wrong.
    WriteLittleEndian(overlong, 4, overlong.size() - 8, 4);
    // Bytes 20 to 35 of a plain wave are the content of its format chunk, after 12 bytes of file
    // header and 8 of the chunk's own.
    const std::string oddFormat = WaveAt(4'194'302, 1).substr(20, 16);
    // The chunk of one byte takes a byte of padding. The reader has to step over it to stay in
    // line with the chunks and see that there are two formats.
    const std::string twoFormats = WithChunk(WithChunk(WaveAt(8000, 100), "fmt ", oddFormat), "odd ", "x");
    const std::string twoChunks = "it has more than one chunk of format or of samples, which decoders read differently";
    // In the format read one byte late, the size is made of the three zero bytes of 16 and the 1
    // that follows them: 0x01000000 = 16777216, with 15 of the 16 bytes left. The low byte of 257
    // channels is 1, so a reader of one byte would take that wave for mono. 16 bits are refused
    // for floats though integers may have them, so the bits are judged together with the format.
    ExpectRefusals({
        {"two chunks of samples", WaveWithEmptyChunks(100, "data"), SoundType::Wave, twoChunks},
        {"a second format after an odd chunk, padded", twoFormats, SoundType::Wave, twoChunks},
        // The walk takes the byte after the odd chunk for its padding, and so the next chunk's header one byte late.
        {"a format after an odd chunk without its padding", WaveEndingInAFormatAt(44100), SoundType::Wave,
         "a chunk of it claims 16777216 bytes, and the file holds 15 after its header"},
        {"65 chunks", WaveWithEmptyChunks(63, "LIST"), SoundType::Wave,
         "it has more than 64 chunks, and a wave may have 64 at most"},
        {"9 channels", WaveOf(3, 9, 32, 8000, 10), SoundType::Wave, "it has 9 channels, and a sound may have 1 to 8"},
        {"257 channels", WaveOf(1, 257, 16, 8000, 10), SoundType::Wave,
         "it has 257 channels, and a sound may have 1 to 8"},
        {"12 bits", WaveOf(1, 1, 12, 8000, 10), SoundType::Wave,
         "its samples are of 12 bits, and a sound's may be of 8, 16, 24 or 32, or floats of 32"},
        {"floats of 64 bits", WaveOf(3, 2, 64, 44100, 100), SoundType::Wave,
         "its samples are of 64 bits, and a sound's may be of 8, 16, 24 or 32, or floats of 32"},
        {"floats of 16 bits", WaveOf(3, 1, 16, 8000, 10), SoundType::Wave,
         "its samples are of 16 bits, and a sound's may be of 8, 16, 24 or 32, or floats of 32"},
        {"a frame too short", misaligned, SoundType::Wave,
         "its format gives sizes that do not agree with its channels, rate and bits"},
        {"bytes a second for twice the rate", slow, SoundType::Wave,
         "its format gives sizes that do not agree with its channels, rate and bits"},
        {"samples past the end", cut, SoundType::Wave,
         "it claims 400 bytes of samples, and holds 399 after the header of their chunk"},
        {"a chunk after the samples past the end", overlong, SoundType::Wave,
         "a chunk of it claims 4294967280 bytes, and the file holds 4 after its header"},
        {"a high rate", WaveOf(1, 1, 16, 192001, 10), SoundType::Wave, OddRate(192001)},
        {"no samples", WaveOf(1, 1, 16, 8000, 10).substr(0, 36), SoundType::Wave, Damaged},
    });
}

/// A file is read only as far as its refusal needs, however much more it holds or claims.
TEST(SoundHeaders, StopsReadingAtTheBoundThatAFileOversteps) {
    const struct {
        std::string Name;
        std::string Bytes;
        SoundType Type;
        // The comments are 3,300,000 lengths of 4 bytes, or 13.2 MB, and the reader may go 12 MiB
        // and four blocks of 65,536 bytes into them. The waves hold 8 MB of chunk headers, and
        // their bound of 262,144 bytes leaves ample room for the 64 chunks allowed.
        std::uint64_t Furthest;
    } cases[] = {
        {"a comment header of 13 MB", VorbisOfEmptyComments(3'300'000), SoundType::Vorbis, (12u << 20) + 4 * Bound},
        {"a million empty chunks", WaveWithEmptyChunks(1'000'000, "LIST"), SoundType::Wave, 4 * Bound},
        {"a million chunks of samples", WaveWithEmptyChunks(1'000'000, "data"), SoundType::Wave, 4 * Bound},
    };
    for (const auto& [name, bytes, type, furthest] : cases) {
        SCOPED_TRACE(name);
        WatchedBytes file(bytes);
        // Any refusal will do here, as the other tests check the words.
        EXPECT_NE(ReadSoundHeaders(file, type).Refusal, "");
        // The furthest byte asked for, even if the reader went back afterwards, so a single look
        // at the end of the file would fail this.
        EXPECT_LE(file.Furthest, furthest);
    }
}

} // namespace
} // namespace Engine
