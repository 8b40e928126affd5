#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <ogg/ogg.h>

#include "engine/audio/SoundHeaders.h"

/// The three headers that begin each stream of Ogg Vorbis, read field by field as libvorbis reads them. What libvorbis
/// would refuse, there or when it prepares to decode, is refused here as damaged; what it would take room for is
/// counted, and a stream is refused where decoding it would take more than a sound may. The decoder holds one stream
/// at a time, so each stream is counted on its own.
namespace Engine::VorbisHeaders {

/// The headers in the order that they come: 0 the identification, 1 the comments, 2 the setup.
constexpr int Headers = 3;

/// The most bytes that each header may hold, counted as its pages come.
std::int64_t MostBytes(int header);

/// What each header is called when it is refused.
std::string_view NameOf(int header);

/// The most that libvorbis and libogg may hold to decode one stream, with the reader's own room.
constexpr std::uint64_t MostDecodingBytes = std::uint64_t{32} << 20;

/// What the headers of one stream say, as far as decoding it takes room by them.
struct Stream {
    struct Book {
        std::uint32_t Entries = 0;
        std::uint32_t Dimensions = 0;
        /// The entries that have a codeword.
        std::uint32_t Used = 0;
        /// What its lookup unpacks from the file, or 0 if it has none.
        std::uint64_t LookupValues = 0;
        bool HasLookup = false;
    };
    struct Floor {
        int Type = 0;
        /// Of the first type: the order, and the most dimensions of its books.
        std::uint32_t Order = 0;
        std::uint32_t Dimensions = 0;
        /// Of the second type: the posts with both ends.
        std::uint32_t Posts = 0;
    };
    struct Residue {
        int Type = 0;
        std::uint32_t Begin = 0;
        std::uint32_t End = 0;
        std::uint32_t Grouping = 0;
        std::uint32_t Partitions = 0;
        /// The dimensions of the book that classifies, and the classifications that it can give: the partitions to
        /// the power of those dimensions.
        std::uint32_t ClassDimensions = 0;
        std::uint32_t Classifications = 0;
        /// The stages of each partition.
        std::vector<int> Stages;
    };
    struct Mapping {
        std::array<int, 8> ChannelSubmaps{};
        std::vector<int> Floors;
        std::vector<int> Residues;
    };
    struct Mode {
        bool IsLong = false;
        int Mapping = 0;
    };

    int Channels = 0;
    std::array<std::uint32_t, 2> BlockSizes{};
    std::int64_t LargestPacket = 0;
    /// The encoder's name first.
    std::vector<std::uint32_t> CommentLengths;
    std::vector<Book> Books;
    std::vector<Floor> Floors;
    std::vector<Residue> Residues;
    std::vector<Mapping> Mappings;
    std::vector<Mode> Modes;
};

/// The version, channels, rate, three bit rates, the two sizes of block and the end. The first stream's channels and
/// rate are the file's.
void ReadIdentification(const ogg_packet& packet, SoundHeaders& headers, Stream& stream);

/// The encoder's name, then the comments, each a length and its text.
void ReadComments(const ogg_packet& packet, Stream& stream);

/// The codebooks, floors, residues, mappings and modes, after which the stream is refused if decoding it would take
/// more than a sound may.
void ReadSetup(const ogg_packet& packet, Stream& stream);

/// The most bytes that libvorbis holds at once from the setup of a stream to its decoding, with what libogg holds to
/// put its packets together and the reader's own room: each allocation as the allocator takes it, header and rounding
/// included.
std::uint64_t DecodingBytes(const Stream& stream);

} // namespace Engine::VorbisHeaders
