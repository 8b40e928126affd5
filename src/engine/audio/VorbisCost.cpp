#include <algorithm>
#include <bit>

#include "engine/audio/VorbisHeaders.h"

// What libvorbis 1.3.7 and libogg 1.3.5 allocate for one stream, from their sources: everything that they hold from
// the first header to the decoding of packets, as though the setup's codebooks were never freed when decoding begins.
// The sizes of their structures are those of a 64-bit build.

namespace Engine::VorbisHeaders {
namespace {

using Bytes = std::uint64_t;

/// What the allocator takes for a request of so many bytes: the request and a header of 8 bytes, in steps of 16 and
/// 32 at least; from 128 KiB on, whole pages of their own.
constexpr Bytes Held(Bytes request) {
    constexpr Bytes Mapped = 128 << 10;
    constexpr Bytes Page = 4096;
    if (request >= Mapped) return (request + 16 + Page - 1) / Page * Page;
    return std::max<Bytes>(32, (request + 8 + 15) / 16 * 16);
}

constexpr Bytes Pointer = 8;
constexpr Bytes Integer = 4;
constexpr Bytes Float = 4;

/// libogg puts packets together in room that grows by each page that it takes and a kilobyte more, at least 16 KiB,
/// with a value of 4 and one of 8 bytes for each of their segments, at least 1,024. libvorbis reads the packets of
/// sound only once the headers are read, and they are held to the bound of the setup.
constexpr Bytes LongestPageBody = 255 * 255;
constexpr Bytes LongestPage = 27 + 255 + LongestPageBody;

Bytes PacketBytes(const Stream& stream) {
    const Bytes packet = std::max<Bytes>(static_cast<Bytes>(stream.LargestPacket), MostBytes(2));
    const Bytes body = std::max<Bytes>(16 << 10, packet + 2 * LongestPageBody + 1024);
    const Bytes segments = std::max<Bytes>(1024, packet / 255 + 1 + 2 * 256 + 32);
    // The reader's buffer of pages, a block read after the longest page.
    constexpr Bytes Pages = Held(LongestPage + (64 << 10) + 4096);
    return Held(body) + Held(segments * 4) + Held(segments * 8) + Pages;
}

/// Each comment is copied with a zero after it, and listed with its length.
Bytes CommentBytes(const Stream& stream) {
    const Bytes comments = stream.CommentLengths.size();
    Bytes bytes = Held(comments * Pointer) + Held(comments * Integer);
    for (const std::uint32_t length : stream.CommentLengths) bytes += Held(Bytes{length} + 1);
    return bytes;
}

/// The book as the setup unpacks it: a length of a byte for each entry, and the values of its lookup in longs.
Bytes UnpackedBook(const Stream::Book& book) {
    constexpr Bytes Book = 72;
    Bytes bytes = Held(Book) + Held(book.Entries);
    if (book.HasLookup) bytes += Held(book.LookupValues * 8);
    return bytes;
}

/// The book as it decodes, of the entries that are used: a codeword, an index and a length for each, its values, and a
/// first table of 2^5 to 2^8 entries.
Bytes DecodingBook(const Stream::Book& book) {
    const Bytes used = book.Used;
    if (used == 0) return 0;
    const int tableBits = std::clamp(static_cast<int>(std::bit_width(book.Used)) - 4, 5, 8);
    Bytes bytes = 2 * Held(used * Integer) + Held(used) + Held(Bytes{Integer} << tableBits);
    if (book.HasLookup) bytes += Held(used * book.Dimensions * Float);
    return bytes;
}

/// While a book is prepared, its codewords are made in room of their own and sorted by pointers, which the C library
/// sorts in room of its own from a kilobyte on.
Bytes PreparingBook(const Stream::Book& book) {
    const Bytes used = book.Used;
    return Held(used * Integer) + (used * Pointer >= 1024 ? Held(used * Pointer) : 0);
}

Bytes BookBytes(const Stream& stream) {
    constexpr Bytes Book = 96;
    Bytes bytes = Held(stream.Books.size() * Book);
    Bytes preparing = 0;
    for (const Stream::Book& book : stream.Books) {
        bytes += UnpackedBook(book) + DecodingBook(book);
        preparing = std::max(preparing, PreparingBook(book));
    }
    return bytes + preparing;
}

/// A floor of the first type maps each block size's half to its scale when a block of that size first needs it.
Bytes FloorBytes(const Stream& stream) {
    constexpr Bytes ZeroSetup = 112;
    constexpr Bytes ZeroLook = 48;
    constexpr Bytes OneSetup = 1120;
    constexpr Bytes OneLook = 1328;
    Bytes bytes = Held(stream.Floors.size() * Pointer);
    for (const Stream::Floor& floor : stream.Floors) {
        if (floor.Type == 1) {
            bytes += Held(OneSetup) + Held(OneLook);
            continue;
        }
        bytes += Held(ZeroSetup) + Held(ZeroLook) + Held(2 * Pointer);
        for (const std::uint32_t size : stream.BlockSizes) bytes += Held((Bytes{size} / 2 + 1) * Integer);
    }
    return bytes;
}

/// A residue lists the books of each partition's stages, and makes a table of the partitions that each of the
/// classifications names, one allocation for each.
Bytes ResidueBytes(const Stream& stream) {
    constexpr Bytes Setup = 2848;
    constexpr Bytes Look = 80;
    Bytes bytes = Held(stream.Residues.size() * Pointer);
    for (const Stream::Residue& residue : stream.Residues) {
        bytes += Held(Setup) + Held(Look) + Held(residue.Partitions * Pointer);
        for (const int stages : residue.Stages) {
            if (stages > 0) bytes += Held(stages * Pointer);
        }
        bytes += Held(Bytes{residue.Classifications} * Pointer) +
                 Bytes{residue.Classifications} * Held(residue.ClassDimensions * Integer);
    }
    return bytes;
}

/// The mappings' and modes' setups, which are kept while the stream decodes.
Bytes MappingBytes(const Stream& stream) {
    constexpr Bytes Mapping = 3208;
    constexpr Bytes Mode = 16;
    return stream.Mappings.size() * Held(Mapping) + stream.Modes.size() * Held(Mode);
}

/// The setup's own, the state of decoding with the two transforms, and a block of each channel.
Bytes StateBytes(const Stream& stream) {
    constexpr Bytes Setup = 5784;
    constexpr Bytes State = 232;
    constexpr Bytes Transform = 32;
    const Bytes channels = static_cast<Bytes>(stream.Channels);
    Bytes bytes = Held(Setup) + Held(State) + 2 * (Held(Pointer) + Held(Transform)) + 2 * Held(channels * Pointer);
    // A transform keeps its reversed bits and its trigonometry: 6 bytes for each sample of its block.
    for (const std::uint32_t size : stream.BlockSizes) bytes += Held(size) + Held(Bytes{size} * 5);
    return bytes + channels * Held(Bytes{stream.BlockSizes[1]} * Float);
}

/// The room that a block takes as it decodes, each request rounded to 8 bytes.
struct Block {
    Bytes Total = 0;
    Bytes Requests = 0;
    /// As though each request were an allocation of its own, and a link of 16 bytes that keeps it.
    Bytes Apart = 0;

    void Take(Bytes request) {
        request = (request + 7) / 8 * 8;
        Total += request;
        ++Requests;
        Apart += Held(request) + Held(16);
    }
};

/// A residue of the first two types takes a word of partitions for each channel that it codes, one of the third type
/// a word for all of them together.
void TakeResidue(Block& block, const Stream::Residue& residue, Bytes channels, Bytes size) {
    const Bytes values = residue.Type == 2 ? channels * size / 2 : size / 2;
    const Bytes end = std::min<Bytes>(residue.End, values);
    if (end <= residue.Begin || channels == 0) return;
    const Bytes partitions = (end - residue.Begin) / residue.Grouping;
    const Bytes words = (partitions + residue.ClassDimensions - 1) / residue.ClassDimensions;
    for (Bytes word = 0; word < (residue.Type == 2 ? 1 : channels); ++word) block.Take(words * Pointer);
}

Block BlockOf(const Stream& stream, const Stream::Mode& mode) {
    const Bytes size = stream.BlockSizes[mode.IsLong ? 1 : 0];
    const Stream::Mapping& mapping = stream.Mappings[static_cast<std::size_t>(mode.Mapping)];
    Block block;
    block.Take(stream.Channels * Pointer);
    for (int channel = 0; channel < stream.Channels; ++channel) {
        block.Take(size * Float);
        const auto submap = static_cast<std::size_t>(mapping.ChannelSubmaps[static_cast<std::size_t>(channel)]);
        const Stream::Floor& floor = stream.Floors[static_cast<std::size_t>(mapping.Floors[submap])];
        block.Take(floor.Type == 1 ? floor.Posts * Integer : (Bytes{floor.Order} + floor.Dimensions + 1) * Float);
    }
    for (std::size_t submap = 0; submap < mapping.Residues.size(); ++submap) {
        const auto channels =
            static_cast<Bytes>(std::count(mapping.ChannelSubmaps.begin(),
                                          mapping.ChannelSubmaps.begin() + stream.Channels, static_cast<int>(submap)));
        TakeResidue(block, stream.Residues[static_cast<std::size_t>(mapping.Residues[submap])], channels, size);
    }
    return block;
}

/// A block's room is kept from one packet to the next, and grows by a request at a time, each one apart while the room
/// before it is still held; at the next packet it is gathered into one.
Bytes BlockBytes(const Stream& stream) {
    Bytes total = 0;
    Bytes apart = 0;
    for (const Stream::Mode& mode : stream.Modes) {
        const Block block = BlockOf(stream, mode);
        total = std::max(total, block.Total);
        apart = std::max(apart, block.Apart);
    }
    return Held(total) + apart;
}

/// The decoder's and the reader's own objects, beyond libogg's and libvorbis's.
constexpr Bytes Ours = 16 << 10;

} // namespace

std::uint64_t DecodingBytes(const Stream& stream) {
    return PacketBytes(stream) + CommentBytes(stream) + BookBytes(stream) + FloorBytes(stream) + ResidueBytes(stream) +
           MappingBytes(stream) + StateBytes(stream) + BlockBytes(stream) + Ours;
}

} // namespace Engine::VorbisHeaders
