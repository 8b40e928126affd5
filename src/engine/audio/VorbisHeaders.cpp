#include "engine/audio/VorbisHeaders.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include <fmt/format.h>

#include "engine/audio/SoundReading.h"

namespace Engine::VorbisHeaders {
namespace {

using namespace SoundReading;

/// libogg holds a header packet whole, however many pages it spans, and libvorbis keeps a copy of each comment. The
/// encoder's largest setup is 11 KB. A maker's cover art is a picture of a few MB in one comment, written in base64,
/// so a picture of 8 MiB takes 10.7 MiB.
constexpr std::array<std::int64_t, Headers> MostHeaderBytes = {64 << 10, 12 << 20, 64 << 10};

/// A decoder takes room for each comment. The encoder writes none; a maker's tags are a dozen.
constexpr std::uint32_t MostComments = 256;

/// libvorbis takes room on the stack for each entry of a codebook as it prepares to decode: 12 bytes each. With the
/// entries bounded so, dimensions of at most 32 keep both within the 24 bits that libvorbis allows them together, and
/// a book of none would have it divide by zero. The encoder's largest book has 6,561 entries of 8 dimensions, and
/// looks up 49 values.
constexpr std::uint32_t MostEntries = 1 << 16;
constexpr std::uint32_t MostDimensions = 32;
constexpr std::uint64_t MostLookupValues = 1 << 12;

/// The limits of the setup that libvorbis keeps, beyond those that the widths of the fields keep.
constexpr int FloorTypes = 2;
constexpr int ResidueTypes = 3;
constexpr std::uint32_t MostPosts = 63;
constexpr int LongestCodeword = 32;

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

    /// Reads a field that must be less than `limit`.
    std::uint32_t ReadBelow(int count, std::uint64_t limit) {
        const std::uint32_t value = Read(count);
        if (value >= limit) RefuseDamaged();
        return value;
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

/// The codewords must make a whole tree, each taking its share of it by its length, as libvorbis builds them when it
/// prepares to decode. A book of one entry may have a codeword of one bit alone.
void CheckTree(std::uint64_t shares, std::uint32_t used) {
    constexpr std::uint64_t Whole = std::uint64_t{1} << LongestCodeword;
    if (used > 0 && shares != Whole && !(used == 1 && shares == Whole / 2)) RefuseDamaged();
}

std::uint64_t ShareOf(std::uint32_t length) {
    return std::uint64_t{1} << (LongestCodeword - length);
}

/// Reads the length of each entry's codeword, and says how many have one.
std::uint32_t ReadLengths(BitReader& bits, std::uint32_t entries) {
    std::uint64_t shares = 0;
    if (bits.Read(1)) {
        // Ordered: runs of entries, each a bit longer than the last.
        std::uint32_t length = bits.Read(5) + 1;
        for (std::uint32_t entry = 0; entry < entries; ++length) {
            const std::uint32_t run = bits.Read(BitsOf(entries - entry));
            if (length > LongestCodeword || run > entries - entry) RefuseDamaged();
            shares += run * ShareOf(length);
            entry += run;
        }
        CheckTree(shares, entries);
        return entries;
    }
    const bool isSparse = bits.Read(1);
    std::uint32_t used = 0;
    for (std::uint32_t entry = 0; entry < entries; ++entry) {
        if (isSparse && !bits.Read(1)) continue;
        shares += ShareOf(bits.Read(5) + 1);
        ++used;
    }
    CheckTree(shares, used);
    return used;
}

void ReadLookup(BitReader& bits, Stream::Book& book) {
    const std::uint32_t type = bits.Read(4);
    if (type == 0) return;
    if (type > 2) RefuseDamaged();
    // The least value and the step between values, then the bits of each value.
    bits.Skip(64);
    const std::uint32_t valueBits = bits.Read(4) + 1;
    bits.Skip(1);
    const std::uint64_t values =
        type == 1 ? LookupOneValues(book.Entries, book.Dimensions) : std::uint64_t{book.Entries} * book.Dimensions;
    if (values > MostLookupValues)
        Refuse(fmt::format("a codebook of its looks up {} values, and a codebook may look up {} at most", values,
                           MostLookupValues));
    bits.Skip(values * valueBits);
    book.HasLookup = true;
    book.LookupValues = values;
}

Stream::Book ReadCodebook(BitReader& bits) {
    constexpr std::uint32_t Sync = 0x564342;
    if (bits.Read(24) != Sync) RefuseDamaged();
    Stream::Book book;
    book.Dimensions = bits.Read(16);
    book.Entries = bits.Read(24);
    if (book.Entries > MostEntries)
        Refuse(fmt::format("a codebook of its has {} entries, and a codebook may have {} at most", book.Entries,
                           MostEntries));
    if (book.Dimensions < 1 || book.Dimensions > MostDimensions)
        Refuse(fmt::format("a codebook of its has {} dimensions, and a codebook may have 1 to {}", book.Dimensions,
                           MostDimensions));
    if (book.Entries < 1) RefuseDamaged();
    book.Used = ReadLengths(bits, book.Entries);
    ReadLookup(bits, book);
    return book;
}

/// A book that gives values, as a floor of the first type and a residue's stages need.
const Stream::Book& ReadValueBook(BitReader& bits, const Stream& stream) {
    const Stream::Book& book = stream.Books[bits.ReadBelow(8, stream.Books.size())];
    if (!book.HasLookup) RefuseDamaged();
    return book;
}

Stream::Floor ReadFloorZero(BitReader& bits, const Stream& stream) {
    Stream::Floor floor{.Type = 0, .Order = bits.Read(8)};
    const std::uint32_t rate = bits.Read(16);
    const std::uint32_t scale = bits.Read(16);
    bits.Skip(6 + 8);
    const std::uint32_t books = bits.Read(4) + 1;
    if (floor.Order < 1 || rate < 1 || scale < 1) RefuseDamaged();
    for (std::uint32_t book = 0; book < books; ++book)
        floor.Dimensions = std::max(floor.Dimensions, ReadValueBook(bits, stream).Dimensions);
    return floor;
}

/// Its posts lie between its two ends, and no two of them at one place.
Stream::Floor ReadFloorOne(BitReader& bits, const Stream& stream) {
    const std::size_t books = stream.Books.size();
    std::array<std::uint32_t, 31> partitionClasses{};
    const std::uint32_t partitions = bits.Read(5);
    std::uint32_t classes = 0;
    for (std::uint32_t partition = 0; partition < partitions; ++partition) {
        partitionClasses[partition] = bits.Read(4);
        classes = std::max(classes, partitionClasses[partition] + 1);
    }
    std::array<std::uint32_t, 16> dimensions{};
    for (std::uint32_t floorClass = 0; floorClass < classes; ++floorClass) {
        dimensions[floorClass] = bits.Read(3) + 1;
        const std::uint32_t subclasses = bits.Read(2);
        if (subclasses > 0) bits.ReadBelow(8, books);
        for (std::uint32_t subclass = 0; subclass < (1u << subclasses); ++subclass) bits.ReadBelow(8, books + 1);
    }
    bits.Skip(2);
    const int rangeBits = static_cast<int>(bits.Read(4));
    std::array<std::uint32_t, MostPosts + 2> posts{0, 1u << rangeBits};
    std::uint32_t count = 2;
    for (std::uint32_t partition = 0; partition < partitions; ++partition) {
        const std::uint32_t partitionPosts = dimensions[partitionClasses[partition]];
        if (count - 2 + partitionPosts > MostPosts) RefuseDamaged();
        for (std::uint32_t post = 0; post < partitionPosts; ++post) posts[count++] = bits.Read(rangeBits);
    }
    std::sort(posts.begin(), posts.begin() + count);
    if (std::adjacent_find(posts.begin(), posts.begin() + count) != posts.begin() + count) RefuseDamaged();
    return {.Type = 1, .Posts = count};
}

Stream::Residue ReadResidue(BitReader& bits, const Stream& stream) {
    Stream::Residue residue{.Type = static_cast<int>(bits.ReadBelow(16, ResidueTypes))};
    residue.Begin = bits.Read(24);
    residue.End = bits.Read(24);
    residue.Grouping = bits.Read(24) + 1;
    residue.Partitions = bits.Read(6) + 1;
    const Stream::Book& classifier = stream.Books[bits.ReadBelow(8, stream.Books.size())];
    int stages = 0;
    for (std::uint32_t partition = 0; partition < residue.Partitions; ++partition) {
        std::uint32_t cascade = bits.Read(3);
        if (bits.Read(1)) cascade |= bits.Read(5) << 3;
        residue.Stages.push_back(BitsOf(cascade));
        stages += std::popcount(cascade);
    }
    for (int stage = 0; stage < stages; ++stage) ReadValueBook(bits, stream);
    // Each classification that the book gives names a partition for each of its dimensions.
    std::uint64_t classifications = 1;
    for (std::uint32_t dimension = 0; dimension < classifier.Dimensions; ++dimension) {
        classifications *= residue.Partitions;
        if (classifications > classifier.Entries) RefuseDamaged();
    }
    residue.ClassDimensions = classifier.Dimensions;
    residue.Classifications = static_cast<std::uint32_t>(classifications);
    return residue;
}

/// Pairs of channels coupled, then which submap each channel takes, and each submap's floor and residue.
Stream::Mapping ReadMapping(BitReader& bits, const Stream& stream) {
    if (bits.Read(16) != 0) RefuseDamaged();
    const auto channels = static_cast<std::uint32_t>(stream.Channels);
    const std::uint32_t submaps = bits.Read(1) ? bits.Read(4) + 1 : 1;
    const std::uint32_t couplings = bits.Read(1) ? bits.Read(8) + 1 : 0;
    for (std::uint32_t coupling = 0; coupling < couplings; ++coupling) {
        const std::uint32_t magnitude = bits.ReadBelow(BitsOf(channels - 1), channels);
        if (bits.ReadBelow(BitsOf(channels - 1), channels) == magnitude) RefuseDamaged();
    }
    if (bits.Read(2) != 0) RefuseDamaged();
    Stream::Mapping mapping;
    if (submaps > 1) {
        for (std::uint32_t channel = 0; channel < channels; ++channel)
            mapping.ChannelSubmaps[channel] = static_cast<int>(bits.ReadBelow(4, submaps));
    }
    for (std::uint32_t submap = 0; submap < submaps; ++submap) {
        bits.Skip(8);
        mapping.Floors.push_back(static_cast<int>(bits.ReadBelow(8, stream.Floors.size())));
        mapping.Residues.push_back(static_cast<int>(bits.ReadBelow(8, stream.Residues.size())));
    }
    return mapping;
}

Stream::Mode ReadMode(BitReader& bits, const Stream& stream) {
    const bool isLong = bits.Read(1);
    if (bits.Read(16) != 0 || bits.Read(16) != 0) RefuseDamaged();
    return {.IsLong = isLong, .Mapping = static_cast<int>(bits.ReadBelow(8, stream.Mappings.size()))};
}

/// Each part of the setup is a count less one, then as many of the part.
template <class Part, class ReadPart>
void ReadParts(BitReader& bits, int countBits, std::vector<Part>& parts, ReadPart readPart) {
    const std::uint32_t count = bits.Read(countBits) + 1;
    for (std::uint32_t part = 0; part < count; ++part) parts.push_back(readPart());
}

/// Each Vorbis header begins with its type and the codec's name.
BitReader HeaderOf(const ogg_packet& packet, unsigned char type) {
    const std::span<const unsigned char> bytes(packet.packet, static_cast<std::size_t>(packet.bytes));
    if (bytes.size() < 7 || bytes[0] != type || std::memcmp(bytes.data() + 1, "vorbis", 6) != 0) RefuseDamaged();
    return BitReader(bytes.subspan(7));
}

void NotePacket(const ogg_packet& packet, Stream& stream) {
    stream.LargestPacket = std::max<std::int64_t>(stream.LargestPacket, packet.bytes);
}

} // namespace

std::int64_t MostBytes(int header) {
    return MostHeaderBytes.at(static_cast<std::size_t>(header));
}

std::string_view NameOf(int header) {
    constexpr std::array<std::string_view, Headers> Names = {"identification", "comment", "setup"};
    return Names.at(static_cast<std::size_t>(header));
}

void ReadIdentification(const ogg_packet& packet, SoundHeaders& headers, Stream& stream) {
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
    stream = {.Channels = static_cast<int>(channels), .BlockSizes = {1u << shorter, 1u << longer}};
    NotePacket(packet, stream);
}

void ReadComments(const ogg_packet& packet, Stream& stream) {
    BitReader bits = HeaderOf(packet, 3);
    const auto readLength = [&] {
        const std::uint32_t length = bits.Read(32);
        bits.Skip(8 * std::uint64_t{length});
        stream.CommentLengths.push_back(length);
    };
    readLength();
    const std::uint32_t comments = bits.Read(32);
    if (comments > MostComments)
        Refuse(fmt::format("it has {} comments, and a sound may have {} at most", comments, MostComments));
    for (std::uint32_t comment = 0; comment < comments; ++comment) readLength();
    if (bits.Read(1) != 1) RefuseDamaged();
    NotePacket(packet, stream);
}

void ReadSetup(const ogg_packet& packet, Stream& stream) {
    BitReader bits = HeaderOf(packet, 5);
    ReadParts(bits, 8, stream.Books, [&] { return ReadCodebook(bits); });
    // The time domain, which has one type that carries nothing.
    const std::uint32_t times = bits.Read(6) + 1;
    for (std::uint32_t time = 0; time < times; ++time) {
        if (bits.Read(16) != 0) RefuseDamaged();
    }
    ReadParts(bits, 6, stream.Floors, [&] {
        return bits.ReadBelow(16, FloorTypes) == 0 ? ReadFloorZero(bits, stream) : ReadFloorOne(bits, stream);
    });
    ReadParts(bits, 6, stream.Residues, [&] { return ReadResidue(bits, stream); });
    ReadParts(bits, 6, stream.Mappings, [&] { return ReadMapping(bits, stream); });
    ReadParts(bits, 6, stream.Modes, [&] { return ReadMode(bits, stream); });
    if (bits.Read(1) != 1) RefuseDamaged();
    NotePacket(packet, stream);
    const std::uint64_t bytes = DecodingBytes(stream);
    if (bytes > MostDecodingBytes) {
        constexpr std::uint64_t MiB = 1 << 20;
        Refuse(fmt::format("decoding it would take {} MiB, and a sound may take {} MiB at most",
                           (bytes + MiB - 1) / MiB, MostDecodingBytes / MiB));
    }
}

} // namespace Engine::VorbisHeaders
