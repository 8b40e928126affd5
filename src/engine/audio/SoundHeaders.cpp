#include "engine/audio/SoundHeaders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <ogg/ogg.h>

namespace Engine {
namespace {

// Each bound below is chosen from what the encoder makes at every quality, from mono to 8 channels and from 8 to
// 192 kHz, with room to spare; docs/architecture.md gives the figures.

/// Each stream of a chained Ogg file has headers of its own, which a decoder reads and keeps for every stream when it
/// opens the file, a level deeper on the stack for each.
constexpr int MostStreams = 16;

/// The rates that an output plays. An effect is converted whole, in room that grows with its own rate.
constexpr long LowestRate = 8000;
constexpr long HighestRate = 192000;

constexpr int MostChannels = 8;

/// A decoder holds a header packet whole, however many pages it spans. The encoder's largest is 11 KB.
constexpr std::int64_t MostHeaderBytes = 64 << 10;

/// A decoder takes room for each comment. The encoder writes none; a maker's tags are a dozen.
constexpr std::uint32_t MostComments = 256;

/// A decoder takes room on the stack for each entry of a codebook as it prepares to decode, and then heap for each
/// entry times its dimensions. The encoder's largest book has 6,561 entries of 8 dimensions, and looks up 49 values.
constexpr std::uint32_t MostEntries = 1 << 16;
constexpr std::uint32_t MostDimensions = 32;
constexpr std::uint64_t MostLookupValues = 1 << 12;

/// Over all the books of all the streams of a file. Sixteen streams of the encoder's largest books have 310,608
/// entries, unpack to 1,374,848 values and look up 3,408.
constexpr std::uint64_t MostTotalEntries = 1 << 20;
constexpr std::uint64_t MostTotalUnpacked = 1 << 22;
constexpr std::uint64_t MostTotalLookupValues = 1 << 16;

/// A wave that a maker writes has a few chunks beside its format and samples: a list of tags, a cue or two.
constexpr int MostChunks = 64;

/// Thrown within the reader with the reason that the file is refused.
struct Refused {
    std::string Reason;
};

[[noreturn]] void Refuse(std::string reason) {
    throw Refused{std::move(reason)};
}

[[noreturn]] void RefuseDamaged() {
    Refuse("it is not a sound that can be decoded (a header is damaged)");
}

std::string_view RuleOf(SoundType type) {
    return type == SoundType::Vorbis ? "an .ogg file must be Ogg Vorbis"
                                     : "a .wav file must be a WAV of PCM or float samples";
}

void CheckRate(long rate) {
    if (rate < LowestRate || rate > HighestRate)
        Refuse(fmt::format("it is sampled at {} Hz, and a sound may be sampled at {} to {} Hz", rate, LowestRate,
                           HighestRate));
}

void CheckChannels(long channels) {
    if (channels < 1 || channels > MostChannels)
        Refuse(fmt::format("it has {} channels, and a sound may have 1 to {}", channels, MostChannels));
}

std::uint32_t LittleEndian(std::span<const unsigned char> bytes) {
    std::uint32_t value = 0;
    for (std::size_t byte = bytes.size(); byte-- > 0;) value = value << 8 | bytes[byte];
    return value;
}

/// Reads a file a block at a time, so that walking many small chunks does not ask for bytes many times.
class BlockReader {
public:
    explicit BlockReader(ByteSource& file) : _file(file) {}

    std::uint64_t Size() const { return _file.Size(); }

    /// False where the file ends before the bytes do.
    bool Read(std::uint64_t place, std::span<unsigned char> bytes) {
        if (place < _start || place - _start + bytes.size() > _filled) {
            _start = place;
            _filled = _file.Read(place, _block);
            if (bytes.size() > _filled) return false;
        }
        std::memcpy(bytes.data(), _block.data() + (place - _start), bytes.size());
        return true;
    }

    /// As many of the first bytes as the file holds, up to `count`.
    std::string Start(std::size_t count) {
        std::string start(std::min<std::uint64_t>(count, Size()), '\0');
        Read(0, std::span(reinterpret_cast<unsigned char*>(start.data()), start.size()));
        return start;
    }

private:
    ByteSource& _file;
    std::vector<unsigned char> _block = std::vector<unsigned char>(std::size_t{1} << 16);
    std::uint64_t _start = 0;
    std::size_t _filled = 0;
};

bool Holds(std::string_view bytes, std::size_t place, std::string_view part) {
    return place <= bytes.size() && bytes.substr(place).starts_with(part);
}

/// An MPEG audio frame begins with 11 set bits, then a version and a layer that are not the reserved ones.
bool IsMpegFrame(std::string_view start) {
    if (start.size() < 3) return false;
    const auto first = static_cast<unsigned char>(start[0]);
    const auto second = static_cast<unsigned char>(start[1]);
    const auto third = static_cast<unsigned char>(start[2]);
    return first == 0xff && (second & 0xe0) == 0xe0 && (second & 0x18) != 0x08 && (second & 0x06) != 0 &&
           (third & 0xf0) != 0xf0;
}

/// A tracker module of the oldest kind names its layout after its 31 instruments and its order of patterns.
bool IsModule(std::string_view start) {
    constexpr std::string_view Tags[] = {"M.K.", "M!K!", "M&K!", "FLT4", "FLT8", "OKTA", "OCTA", "CD81", "CD61"};
    if (start.size() < 1084) return false;
    const std::string_view tag = start.substr(1080, 4);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return std::ranges::find(Tags, tag) != std::end(Tags) || (isDigit(tag[0]) && tag.substr(1) == "CHN") ||
           (isDigit(tag[0]) && isDigit(tag[1]) && (tag.substr(2) == "CH" || tag.substr(2) == "CN"));
}

/// What a file is by its first bytes, in words that follow "it is", or empty for none that is known.
std::string_view KindOf(std::string_view start) {
    if (Holds(start, 0, "OggS")) return "Ogg";
    if (Holds(start, 0, "RIFF") && Holds(start, 8, "WAVE")) return "a WAV";
    if (Holds(start, 0, "MThd") || (Holds(start, 0, "RIFF") && Holds(start, 8, "RMID"))) return "MIDI";
    if (Holds(start, 0, "fLaC")) return "FLAC";
    if (Holds(start, 0, "ID3") || IsMpegFrame(start)) return "MP3";
    if (Holds(start, 0, "FORM") && (Holds(start, 8, "AIFF") || Holds(start, 8, "AIFC"))) return "AIFF";
    if (Holds(start, 0, "Extended Module: ") || Holds(start, 44, "SCRM") || Holds(start, 0, "IMPM") || IsModule(start))
        return "a tracker module";
    return {};
}

/// What the first packet of an Ogg stream says it holds.
std::string_view CodecOf(std::string_view packet) {
    if (packet.starts_with("\x01vorbis")) return "Ogg Vorbis";
    if (packet.starts_with("OpusHead")) return "Opus";
    if (packet.starts_with("\x7f"
                           "FLAC"))
        return "FLAC";
    if (packet.starts_with("Speex   ")) return "Speex";
    return "Ogg of another codec than Vorbis";
}

/// Reads a header packet a field at a time, the bits of each byte from the lowest, as Vorbis packs them. A field that
/// runs past the packet's end is a damaged header.
class BitReader {
public:
    explicit BitReader(std::span<const unsigned char> bytes) : _bytes(bytes) {}

    std::uint32_t Read(int count) {
        if (count > 0 && _bit + static_cast<std::uint64_t>(count) > 8 * std::uint64_t{_bytes.size()}) RefuseDamaged();
        std::uint32_t value = 0;
        for (int bit = 0; bit < count; ++bit, ++_bit)
            value |= static_cast<std::uint32_t>((_bytes[_bit / 8] >> (_bit % 8)) & 1) << bit;
        return value;
    }

    void Skip(std::uint64_t count) {
        if (count > 8 * std::uint64_t{_bytes.size()} - _bit) RefuseDamaged();
        _bit += count;
    }

private:
    std::span<const unsigned char> _bytes;
    std::uint64_t _bit = 0;
};

/// How many bits it takes to write the value.
int BitsOf(std::uint32_t value) {
    return static_cast<int>(std::bit_width(value));
}

/// The greatest number of values whose power to the dimensions is at most the entries: the values of each dimension
/// of a lookup of the first type.
std::uint64_t LookupOneValues(std::uint32_t entries, std::uint32_t dimensions) {
    const auto fits = [&](std::uint64_t values) {
        std::uint64_t power = 1;
        for (std::uint32_t dimension = 0; dimension < dimensions; ++dimension) {
            power *= values;
            if (power > entries) return false;
        }
        return true;
    };
    std::uint64_t values = 1;
    while (fits(values + 1)) ++values;
    return values;
}

/// What the codebooks of all the streams of a file add up to.
struct BookTotals {
    std::uint64_t Entries = 0;
    std::uint64_t Unpacked = 0;
    std::uint64_t LookupValues = 0;

    static void Add(std::uint64_t& total, std::uint64_t count, std::uint64_t most, std::string_view verb,
                    std::string_view noun) {
        total += count;
        if (total > most)
            Refuse(fmt::format("its codebooks {} more than {} {} in all, and a sound's may {} {} at most", verb, most,
                               noun, verb, most));
    }
};

void ReadLengths(BitReader& bits, std::uint32_t entries) {
    if (bits.Read(1)) {
        // Ordered: runs of entries, each a bit longer than the last.
        std::uint32_t length = bits.Read(5) + 1;
        for (std::uint32_t entry = 0; entry < entries; ++length) {
            const std::uint32_t run = bits.Read(BitsOf(entries - entry));
            if (length > 32 || run > entries - entry) RefuseDamaged();
            entry += run;
        }
        return;
    }
    const bool isSparse = bits.Read(1);
    for (std::uint32_t entry = 0; entry < entries; ++entry) {
        if (!isSparse || bits.Read(1)) bits.Read(5);
    }
}

void ReadLookup(BitReader& bits, std::uint32_t entries, std::uint32_t dimensions, BookTotals& totals) {
    const std::uint32_t type = bits.Read(4);
    if (type == 0) return;
    if (type > 2) RefuseDamaged();
    // The least value and the step between values, then the bits of each value.
    bits.Skip(64);
    const std::uint32_t valueBits = bits.Read(4) + 1;
    bits.Skip(1);
    const std::uint64_t values = type == 1 ? LookupOneValues(entries, dimensions) : std::uint64_t{entries} * dimensions;
    if (values > MostLookupValues)
        Refuse(fmt::format("a codebook of its looks up {} values, and a codebook may look up {} at most", values,
                           MostLookupValues));
    BookTotals::Add(totals.LookupValues, values, MostTotalLookupValues, "look up", "values");
    BookTotals::Add(totals.Unpacked, std::uint64_t{entries} * dimensions, MostTotalUnpacked, "unpack to", "values");
    bits.Skip(values * valueBits);
}

void ReadCodebook(BitReader& bits, BookTotals& totals) {
    constexpr std::uint32_t Sync = 0x564342;
    if (bits.Read(24) != Sync) RefuseDamaged();
    const std::uint32_t dimensions = bits.Read(16);
    const std::uint32_t entries = bits.Read(24);
    if (entries > MostEntries)
        Refuse(
            fmt::format("a codebook of its has {} entries, and a codebook may have {} at most", entries, MostEntries));
    if (dimensions < 1 || dimensions > MostDimensions)
        Refuse(fmt::format("a codebook of its has {} dimensions, and a codebook may have 1 to {}", dimensions,
                           MostDimensions));
    if (entries < 1) RefuseDamaged();
    BookTotals::Add(totals.Entries, entries, MostTotalEntries, "have", "entries");
    ReadLengths(bits, entries);
    ReadLookup(bits, entries, dimensions, totals);
}

/// Each Vorbis header begins with its type and the codec's name.
BitReader HeaderOf(const ogg_packet& packet, unsigned char type) {
    const std::span<const unsigned char> bytes(packet.packet, static_cast<std::size_t>(packet.bytes));
    if (bytes.size() < 7 || bytes[0] != type || std::memcmp(bytes.data() + 1, "vorbis", 6) != 0) RefuseDamaged();
    return BitReader(bytes.subspan(7));
}

/// The version, channels, rate, three bit rates, the two sizes of block and the end.
void ReadIdentification(const ogg_packet& packet, SoundHeaders& headers) {
    BitReader bits = HeaderOf(packet, 1);
    if (bits.Read(32) != 0)
        Refuse("it is not a sound that can be decoded (it is of a version of Vorbis that the decoder does not know)");
    const std::uint32_t channels = bits.Read(8);
    const std::uint32_t rate = bits.Read(32);
    bits.Skip(96);
    const std::uint32_t shorter = bits.Read(4);
    const std::uint32_t longer = bits.Read(4);
    CheckChannels(channels);
    CheckRate(rate);
    // Blocks of 64 to 8192 samples, the long no shorter than the short.
    if (shorter < 6 || shorter > longer || longer > 13 || bits.Read(1) != 1) RefuseDamaged();
    if (headers.Channels == 0) {
        headers.Channels = static_cast<int>(channels);
        headers.Rate = rate;
    }
}

/// The encoder's name, then the comments, each a length and its text.
void ReadComments(const ogg_packet& packet) {
    BitReader bits = HeaderOf(packet, 3);
    const auto readLength = [&] { bits.Skip(8 * std::uint64_t{bits.Read(32)}); };
    readLength();
    const std::uint32_t comments = bits.Read(32);
    if (comments > MostComments)
        Refuse(fmt::format("it has {} comments, and a sound may have {} at most", comments, MostComments));
    for (std::uint32_t comment = 0; comment < comments; ++comment) readLength();
    if (bits.Read(1) != 1) RefuseDamaged();
}

/// The codebooks come first in the setup, and they are all that a decoder sizes by what the file says.
void ReadSetup(const ogg_packet& packet, BookTotals& totals) {
    BitReader bits = HeaderOf(packet, 5);
    const std::uint32_t books = bits.Read(8) + 1;
    for (std::uint32_t book = 0; book < books; ++book) ReadCodebook(bits, totals);
}

/// One stream of an Ogg file, whose pages are put together into packets as a decoder puts them together, until its
/// three headers are read. The bytes of a packet that is not yet whole are counted as they come.
class VorbisStream {
public:
    explicit VorbisStream(int serial) : _serial(serial) { ogg_stream_init(&_state, serial); }
    ~VorbisStream() { ogg_stream_clear(&_state); }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int Serial() const { return _serial; }
    bool HasHeaders() const { return _headers == 3; }
    bool HasEnded() const { return _hasEnded; }
    void End() { _hasEnded = true; }

    void Take(ogg_page& page, SoundHeaders& headers, BookTotals& totals) {
        if (ogg_stream_pagein(&_state, &page) != 0) return;
        ogg_packet packet;
        while (!HasHeaders()) {
            const int found = ogg_stream_packetout(&_state, &packet);
            if (found == 0) break;
            if (found < 0) RefuseDamaged();
            CheckSize(packet.bytes);
            if (_headers == 0) ReadIdentification(packet, headers);
            if (_headers == 1) ReadComments(packet);
            if (_headers == 2) ReadSetup(packet, totals);
            ++_headers;
        }
        if (HasHeaders()) {
            // The pages of sound that follow are the decoder's alone.
            ogg_stream_reset(&_state);
        } else {
            CheckSize(_state.body_fill - _state.body_returned);
        }
    }

private:
    static void CheckSize(std::int64_t bytes) {
        if (bytes > MostHeaderBytes)
            Refuse(fmt::format("a header of its holds more than {} bytes, and a header may hold {} at most",
                               MostHeaderBytes, MostHeaderBytes));
    }

    int _serial;
    ogg_stream_state _state{};
    int _headers = 0;
    bool _hasEnded = false;
};

/// The pages of an Ogg file, read a block at a time. Bytes that are not a page are passed over, as a decoder passes
/// over them.
class OggPages {
public:
    explicit OggPages(ByteSource& file) : _file(file) { ogg_sync_init(&_sync); }
    ~OggPages() { ogg_sync_clear(&_sync); }
    OggPages(const OggPages&) = delete;
    OggPages& operator=(const OggPages&) = delete;

    bool Next(ogg_page& page) {
        constexpr long ReadBytes = 1 << 16;
        for (;;) {
            const long found = ogg_sync_pageseek(&_sync, &page);
            if (found > 0) return true;
            if (found < 0) continue;
            char* buffer = ogg_sync_buffer(&_sync, ReadBytes);
            const std::size_t read =
                buffer ? _file.Read(_place, std::span(reinterpret_cast<unsigned char*>(buffer), ReadBytes)) : 0;
            if (read == 0) return false;
            _place += read;
            ogg_sync_wrote(&_sync, static_cast<long>(read));
        }
    }

private:
    ByteSource& _file;
    ogg_sync_state _sync{};
    std::uint64_t _place = 0;
};

/// A chained file holds its streams one after another, each whole before the next begins, as the encoder writes them.
/// libvorbisfile takes the room for the headers of each stream that it finds when it opens a file, and keeps it when
/// it then fails on a page of a stream that never began, or on a stream that the next one cut short.
[[noreturn]] void RefuseBrokenChain() {
    Refuse("it is not a sound that can be decoded (a stream is damaged)");
}

/// Every stream that a page begins must be Vorbis, and no more than a sound may chain. Since each is whole before the
/// next begins, only the stream that began last is read.
SoundHeaders ReadVorbis(ByteSource& file) {
    SoundHeaders headers;
    BookTotals totals;
    std::unique_ptr<VorbisStream> stream;
    int streams = 0;
    OggPages pages(file);
    for (ogg_page page; pages.Next(page);) {
        if (ogg_page_bos(&page)) {
            const std::string_view codec = CodecOf(
                std::string_view(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len)));
            if (codec != "Ogg Vorbis") Refuse(fmt::format("it is {}, and {}", codec, RuleOf(SoundType::Vorbis)));
            if (streams == MostStreams)
                Refuse(fmt::format("it chains more than {} Ogg streams, and a sound may chain {} at most", MostStreams,
                                   MostStreams));
            if (stream && !stream->HasEnded()) RefuseBrokenChain();
            if (stream && !stream->HasHeaders()) RefuseDamaged();
            stream = std::make_unique<VorbisStream>(ogg_page_serialno(&page));
            ++streams;
        }
        if (!stream || stream->HasEnded() || ogg_page_serialno(&page) != stream->Serial()) RefuseBrokenChain();
        if (!stream->HasHeaders()) stream->Take(page, headers, totals);
        if (ogg_page_eos(&page)) stream->End();
    }
    if (!stream || !stream->HasHeaders()) RefuseDamaged();
    return headers;
}

struct WaveFormat {
    SampleFormat Format = SampleFormat::Integer;
    std::uint32_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint32_t BlockBytes = 0;

    bool operator==(const WaveFormat&) const = default;
};

/// The tags of the formats that carry their samples as they are. The rest of an extensible format's subformat, after
/// the tag, is the same for every one.
constexpr std::uint32_t IntegerTag = 1;
constexpr std::uint32_t FloatTag = 3;
constexpr std::uint32_t ExtensibleTag = 0xfffe;
constexpr std::string_view SubformatEnd("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);

std::string_view CompressionOf(std::uint32_t tag) {
    switch (tag) {
        case 2: return "ADPCM";
        case 6: return "A-law";
        case 7: return "\xc2\xb5-law";
        case 0x11: return "IMA ADPCM";
        case 0x55: return "MPEG";
        default: return "compressed";
    }
}

/// The tag of the samples' format. An extensible format gives it again in the first bytes of its subformat.
std::uint32_t TagOf(std::span<const unsigned char> fields, std::uint32_t length) {
    const std::uint32_t tag = LittleEndian(fields.subspan(0, 2));
    if (tag != ExtensibleTag) return tag;
    if (length < 40 || LittleEndian(fields.subspan(16, 2)) < 22) RefuseDamaged();
    const bool isPlain = std::memcmp(fields.data() + 26, SubformatEnd.data(), SubformatEnd.size()) == 0;
    return isPlain ? LittleEndian(fields.subspan(24, 2)) : 0;
}

void CheckSampleBits(SampleFormat format, std::uint32_t bits) {
    // SDL decodes floats of 32 bits only.
    const bool isFit = format == SampleFormat::Float ? bits == 32 : bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!isFit)
        Refuse(
            fmt::format("its samples are of {} bits, and a sound's may be of 8, 16, 24 or 32, or floats of 32", bits));
}

/// The format, the channels, the rate, the bytes a second and a frame, and the bits of a sample, and after them in an
/// extensible format, the subformat.
WaveFormat ReadFormat(BlockReader& reader, std::uint64_t chunk, std::uint32_t length) {
    std::array<unsigned char, 40> bytes{};
    const std::size_t read = std::min<std::size_t>(length, bytes.size());
    if (length < 16 || !reader.Read(chunk + 8, std::span(bytes).first(read))) RefuseDamaged();
    const std::span<const unsigned char> fields(bytes);
    const std::uint32_t tag = TagOf(fields, length);
    if (tag != IntegerTag && tag != FloatTag)
        Refuse(fmt::format("it is a WAV of {} samples, and {}", CompressionOf(tag), RuleOf(SoundType::Wave)));
    const WaveFormat format{tag == FloatTag ? SampleFormat::Float : SampleFormat::Integer,
                            LittleEndian(fields.subspan(2, 2)), LittleEndian(fields.subspan(4, 4)),
                            LittleEndian(fields.subspan(12, 2))};
    const std::uint32_t bits = LittleEndian(fields.subspan(14, 2));
    CheckChannels(format.Channels);
    CheckRate(format.Rate);
    CheckSampleBits(format.Format, bits);
    if (format.BlockBytes != format.Channels * bits / 8 ||
        LittleEndian(fields.subspan(8, 4)) != std::uint64_t{format.Rate} * format.BlockBytes)
        Refuse("its format gives sizes that do not agree with its channels, rate and bits");
    return format;
}

/// Where a walk through the chunks of a wave found the one that gives its format and the one that holds its samples.
struct ChunkPlaces {
    WaveFormat Found;
    std::optional<std::uint64_t> Format;
    std::optional<std::uint64_t> Samples;
    std::uint32_t SamplesLength = 0;

    bool operator==(const ChunkPlaces&) const = default;
};

/// What a walk found, and why the file is refused where the walk met a chunk that claims more than the file holds.
struct ChunkWalk {
    ChunkPlaces Places;
    std::string Overlong;
};

[[noreturn]] void RefuseSecondChunk() {
    Refuse("it has more than one chunk of format or of samples, which decoders read differently");
}

/// A chunk may claim no more than the file holds after its header, since the decoders take room for a chunk as it
/// claims before they read it: one of 4 GiB after the samples of a small wave was asked for whole.
std::string Overlong(std::string_view name, std::uint32_t length, std::uint64_t held) {
    if (name == "data")
        return fmt::format("it claims {} bytes of samples, and holds {} after the header of their chunk", length, held);
    return fmt::format("a chunk of it claims {} bytes, and the file holds {} after its header", length, held);
}

/// The decoders do not agree on which of several chunks of format or of samples they take, nor on where a chunk of an
/// odd length ends, since only one passes over the byte of padding that follows it. So the chunks are walked both
/// ways, and the walk stops at the second of a kind. Each format chunk that is met is read, since a decoder that takes
/// the last would read it.
ChunkWalk WalkChunks(BlockReader& reader, bool isPadded) {
    ChunkWalk walk;
    ChunkPlaces& places = walk.Places;
    int chunks = 0;
    for (std::uint64_t chunk = 12;;) {
        std::array<unsigned char, 8> header{};
        if (!reader.Read(chunk, header)) break;
        if (++chunks > MostChunks)
            Refuse(fmt::format("it has more than {} chunks, and a wave may have {} at most", MostChunks, MostChunks));
        const std::string_view name(reinterpret_cast<const char*>(header.data()), 4);
        const std::uint32_t length = LittleEndian(std::span(header).subspan(4));
        // A walk that steps wrongly past an odd chunk reads what follows it as a header, which may claim anything, so
        // the file is refused for this only once the other walk has told what it found.
        if (const std::uint64_t held = reader.Size() - (chunk + 8); length > held) {
            walk.Overlong = Overlong(name, length, held);
            break;
        }
        if (name == "fmt ") {
            const WaveFormat format = ReadFormat(reader, chunk, length);
            if (places.Format) RefuseSecondChunk();
            places.Format = chunk;
            places.Found = format;
        }
        if (name == "data") {
            if (places.Samples) RefuseSecondChunk();
            places.Samples = chunk;
            places.SamplesLength = length;
        }
        chunk += 8 + std::uint64_t{length} + (isPadded ? length & 1 : 0);
    }
    return walk;
}

SoundHeaders ReadWave(BlockReader& reader) {
    const ChunkWalk padded = WalkChunks(reader, true);
    const ChunkWalk unpadded = WalkChunks(reader, false);
    if (padded.Places != unpadded.Places) RefuseSecondChunk();
    for (const ChunkWalk* walk : {&padded, &unpadded}) {
        if (!walk->Overlong.empty()) Refuse(walk->Overlong);
    }
    const ChunkPlaces& places = padded.Places;
    if (!places.Format || !places.Samples) RefuseDamaged();
    const WaveFormat& format = places.Found;
    return {format.Format, static_cast<int>(format.Channels), format.Rate, places.SamplesLength / format.BlockBytes};
}

SoundHeaders Read(ByteSource& file, SoundType type) {
    BlockReader reader(file);
    const std::string start = reader.Start(1084);
    const std::string_view kind = KindOf(start);
    if (type == SoundType::Vorbis && kind == "Ogg") return ReadVorbis(file);
    if (type == SoundType::Wave && kind == "a WAV") return ReadWave(reader);
    if (kind.empty()) Refuse(fmt::format("it is not a sound that can be decoded, and {}", RuleOf(type)));
    Refuse(fmt::format("it is {}, and {}", kind == "Ogg" ? "Ogg Vorbis" : kind, RuleOf(type)));
}

} // namespace

std::size_t HeldBytes::Read(std::uint64_t place, std::span<unsigned char> bytes) {
    if (place >= _bytes.size()) return 0;
    const std::size_t count = std::min<std::size_t>(bytes.size(), _bytes.size() - place);
    std::memcpy(bytes.data(), _bytes.data() + place, count);
    return count;
}

SoundHeaders ReadSoundHeaders(ByteSource& file, SoundType type) {
    try {
        return Read(file, type);
    } catch (const Refused& refused) {
        return {.Refusal = refused.Reason};
    }
}

} // namespace Engine
