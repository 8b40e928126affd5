#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <ogg/ogg.h>

namespace Engine {

/// Writes fields as Vorbis packs them: each from its lowest bit, into each byte from its lowest bit.
class BitWriter {
public:
    BitWriter& Write(std::uint64_t value, int count) {
        for (int bit = 0; bit < count; ++bit, ++_bits) {
            if (_bits % 8 == 0) _bytes += '\0';
            _bytes.back() = static_cast<char>(_bytes.back() | (((value >> bit) & 1) << (_bits % 8)));
        }
        return *this;
    }

    BitWriter& Write(std::string_view bytes) {
        for (const char byte : bytes) Write(static_cast<std::uint8_t>(byte), 8);
        return *this;
    }

    /// The bits so far, the last byte filled out with zeros.
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
    std::uint64_t _bits = 0;
};

/// A codebook whose entries make a whole tree, their lengths given as runs: as few entries as the tree allows one bit
/// shorter, then the rest. Where `Lengths` is given, they are written one by one instead, those of 0 as unused.
/// `LookupValues` is how many values its lookup gives, if it has one.
struct Codebook {
    std::uint32_t Dimensions = 1;
    std::uint32_t Entries = 2;
    int LookupType = 0;
    std::uint64_t LookupValues = 0;
    std::vector<int> Lengths;
};

inline void WriteLengths(BitWriter& bits, const Codebook& book) {
    const bool isSparse = std::find(book.Lengths.begin(), book.Lengths.end(), 0) != book.Lengths.end();
    bits.Write(0, 1).Write(isSparse, 1);
    for (const int length : book.Lengths) {
        if (isSparse) bits.Write(length > 0, 1);
        if (length > 0) bits.Write(length - 1, 5);
    }
}

inline void WriteRuns(BitWriter& bits, const Codebook& book) {
    const int longest = std::max(1, static_cast<int>(std::bit_width(book.Entries - 1)));
    const std::uint32_t shorter = (std::uint32_t{1} << longest) - book.Entries;
    const int first = shorter > 0 && longest > 1 ? longest - 1 : longest;
    bits.Write(1, 1).Write(first - 1, 5);
    std::uint32_t entry = 0;
    for (const std::uint32_t run :
         first < longest ? std::vector{shorter, book.Entries - shorter} : std::vector{book.Entries}) {
        bits.Write(run, std::bit_width(book.Entries - entry));
        entry += run;
    }
}

inline void WriteCodebook(BitWriter& bits, const Codebook& book) {
    bits.Write(0x564342, 24).Write(book.Dimensions, 16).Write(book.Entries, 24);
    if (book.Lengths.empty()) {
        WriteRuns(bits, book);
    } else {
        WriteLengths(bits, book);
    }
    bits.Write(book.LookupType, 4);
    if (book.LookupType == 0) return;
    // The least value and the step, as floats of 0 and 1; then values of 4 bits, not in sequence.
    bits.Write(0, 32).Write(0x60000000, 32).Write(3, 4).Write(0, 1);
    for (std::uint64_t value = 0; value < book.LookupValues; ++value) bits.Write(value & 0xf, 4);
}

/// A class of the partitions of a floor of the second type: its dimensions, the bits that choose among its subclasses
/// and the book that chooses, and the book of each subclass plus one, 0 for none.
struct FloorClass {
    int Dimensions = 1;
    int Subclasses = 0;
    int Book = 0;
    std::vector<int> Subbooks = {0};
};

/// Every field as the file holds it, so that a test can set any to what it likes. A floor of the second type draws
/// `Posts` between its two ends, each of `RangeBits`; one of the first type is given by its order, rate, scale, the
/// bits and range of its amplitude and its books.
struct Floor {
    int Type = 1;
    int Order = 8;
    int Rate = 8000;
    int Scale = 64;
    int AmplitudeBits = 6;
    int AmplitudeDecibels = 80;
    std::vector<int> Books = {0};
    std::vector<int> Partitions;
    std::vector<FloorClass> Classes;
    int Multiplier = 1;
    int RangeBits = 0;
    std::vector<int> Posts;
};

/// Where a residue begins and ends, how many values make a partition, each partition class's cascade of stages (a bit
/// for each) and the book of each stage in turn, and the book that classifies.
struct Residue {
    int Type = 0;
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
    std::uint32_t Grouping = 1;
    int Classifier = 0;
    std::vector<int> Cascades = {0};
    std::vector<int> Books;
};

/// Which submap each channel takes, when there are several, and each submap's floor and residue.
struct Mapping {
    int Type = 0;
    int Submaps = 1;
    std::vector<std::pair<int, int>> Couplings;
    int Reserved = 0;
    std::vector<int> Channels;
    std::vector<int> Floors = {0};
    std::vector<int> Residues = {0};
};

struct Mode {
    int IsLong = 0;
    int Window = 0;
    int Transform = 0;
    int Mapping = 0;
};

/// A setup header as its fields, by default the least that a decoder takes: one floor of the second type that draws
/// only its two ends, one residue that codes nothing and uses the first book to classify, one mapping of both to every
/// channel, and one mode of short blocks.
struct VorbisSetup {
    std::vector<Codebook> Books = {{}};
    std::vector<int> Times = {0};
    std::vector<Floor> Floors = {{}};
    std::vector<Residue> Residues = {{}};
    std::vector<Mapping> Mappings = {{}};
    std::vector<Mode> Modes = {{}};
    int Framing = 1;
};

inline void WriteFloor(BitWriter& bits, const Floor& floor) {
    bits.Write(floor.Type, 16);
    if (floor.Type == 0) {
        bits.Write(floor.Order, 8).Write(floor.Rate, 16).Write(floor.Scale, 16);
        bits.Write(floor.AmplitudeBits, 6).Write(floor.AmplitudeDecibels, 8).Write(floor.Books.size() - 1, 4);
        for (const int book : floor.Books) bits.Write(book, 8);
        return;
    }
    bits.Write(floor.Partitions.size(), 5);
    for (const int partition : floor.Partitions) bits.Write(partition, 4);
    for (const FloorClass& floorClass : floor.Classes) {
        bits.Write(floorClass.Dimensions - 1, 3).Write(floorClass.Subclasses, 2);
        if (floorClass.Subclasses > 0) bits.Write(floorClass.Book, 8);
        for (const int book : floorClass.Subbooks) bits.Write(book, 8);
    }
    bits.Write(floor.Multiplier - 1, 2).Write(floor.RangeBits, 4);
    for (const int post : floor.Posts) bits.Write(post, floor.RangeBits);
}

inline void WriteResidue(BitWriter& bits, const Residue& residue) {
    bits.Write(residue.Type, 16).Write(residue.Begin, 24).Write(residue.End, 24).Write(residue.Grouping - 1, 24);
    bits.Write(residue.Cascades.size() - 1, 6).Write(residue.Classifier, 8);
    for (const int cascade : residue.Cascades) {
        bits.Write(cascade & 7, 3).Write(cascade > 7, 1);
        if (cascade > 7) bits.Write(cascade >> 3, 5);
    }
    for (const int book : residue.Books) bits.Write(book, 8);
}

inline void WriteMapping(BitWriter& bits, const Mapping& mapping, std::uint32_t channels) {
    bits.Write(mapping.Type, 16).Write(mapping.Submaps > 1, 1);
    if (mapping.Submaps > 1) bits.Write(mapping.Submaps - 1, 4);
    bits.Write(!mapping.Couplings.empty(), 1);
    if (!mapping.Couplings.empty()) bits.Write(mapping.Couplings.size() - 1, 8);
    const int channelBits = static_cast<int>(std::bit_width(channels - 1));
    for (const auto& [magnitude, angle] : mapping.Couplings)
        bits.Write(magnitude, channelBits).Write(angle, channelBits);
    bits.Write(mapping.Reserved, 2);
    for (const int submap : mapping.Channels) bits.Write(submap, 4);
    for (std::size_t submap = 0; submap < mapping.Floors.size(); ++submap)
        bits.Write(0, 8).Write(mapping.Floors[submap], 8).Write(mapping.Residues[submap], 8);
}

/// The setup header of a stream of this many channels.
inline std::string SetupHeaderOf(const VorbisSetup& setup, std::uint32_t channels = 1) {
    BitWriter bits;
    bits.Write("\x05vorbis").Write(setup.Books.size() - 1, 8);
    for (const Codebook& book : setup.Books) WriteCodebook(bits, book);
    bits.Write(setup.Times.size() - 1, 6);
    for (const int time : setup.Times) bits.Write(time, 16);
    bits.Write(setup.Floors.size() - 1, 6);
    for (const Floor& floor : setup.Floors) WriteFloor(bits, floor);
    bits.Write(setup.Residues.size() - 1, 6);
    for (const Residue& residue : setup.Residues) WriteResidue(bits, residue);
    bits.Write(setup.Mappings.size() - 1, 6);
    for (const Mapping& mapping : setup.Mappings) WriteMapping(bits, mapping, channels);
    bits.Write(setup.Modes.size() - 1, 6);
    for (const Mode& mode : setup.Modes)
        bits.Write(mode.IsLong, 1).Write(mode.Window, 16).Write(mode.Transform, 16).Write(mode.Mapping, 8);
    bits.Write(setup.Framing, 1);
    return bits.Bytes();
}

/// The least setup that a decoder takes after these codebooks.
inline std::string SetupHeader(const std::vector<Codebook>& books) {
    return SetupHeaderOf({.Books = books});
}

/// Blocks of 256 and 2048 samples unless told otherwise, as the encoder makes them at most rates. The sizes are given
/// as the powers of two that the header holds.
inline std::string IdentificationHeader(std::uint32_t channels, std::uint32_t rate, int shorter = 8, int longer = 11) {
    BitWriter bits;
    bits.Write("\x01vorbis").Write(0, 32).Write(channels, 8).Write(rate, 32);
    bits.Write(0, 32).Write(128000, 32).Write(0, 32).Write(shorter, 4).Write(longer, 4).Write(1, 1);
    return bits.Bytes();
}

/// Comments that are all empty, each only its length.
inline std::string CommentHeader(std::uint32_t comments) {
    std::string header = "\x03vorbis";
    const auto write = [&](std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) header += static_cast<char>(value >> (8 * byte));
    };
    write(0);
    write(comments);
    header.resize(header.size() + std::size_t{4} * comments, '\0');
    header += '\x01';
    return header;
}

/// A comment header of these comments, as a tagger writes it: the encoder's name, then each comment's length and text.
inline std::string TagHeader(std::string_view vendor, const std::vector<std::string>& comments) {
    std::string header = "\x03vorbis";
    const auto write = [&](std::string_view text) {
        for (int byte = 0; byte < 4; ++byte) header += static_cast<char>(text.size() >> (8 * byte));
        header += text;
    };
    write(vendor);
    for (int byte = 0; byte < 4; ++byte) header += static_cast<char>(comments.size() >> (8 * byte));
    for (const std::string& comment : comments) write(comment);
    header += '\x01';
    return header;
}

/// The bytes in base64, as a comment carries bytes that are not text.
inline std::string Base64(std::string_view bytes) {
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t byte = 0; byte < 3; ++byte)
            group = group << 8 | (byte < count ? static_cast<std::uint8_t>(bytes[at + byte]) : 0u);
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += digit <= count ? Digits[(group >> (18 - 6 * digit)) & 63] : '=';
    }
    return text;
}

/// A front cover of this many bytes as taggers write it into a comment: a picture block, its fields big-endian, in
/// base64. The picture's bytes are a JPEG's start and then bytes that no compression shrinks.
inline std::string CoverArt(std::size_t pictureBytes) {
    std::string block;
    const auto write = [&](std::uint32_t value) {
        for (int byte = 3; byte >= 0; --byte) block += static_cast<char>(value >> (8 * byte));
    };
    const std::string_view type = "image/jpeg";
    write(3);
    write(static_cast<std::uint32_t>(type.size()));
    block += type;
    write(0);
    for (const std::uint32_t field : {1400u, 1400u, 24u, 0u}) write(field);
    write(static_cast<std::uint32_t>(pictureBytes));
    std::uint32_t state = 7;
    for (std::size_t byte = 0; byte < pictureBytes; ++byte) {
        state = state * 1664525u + 1013904223u;
        block += byte < 2 ? "\xff\xd8"[byte] : static_cast<char>(state >> 24);
    }
    return "METADATA_BLOCK_PICTURE=" + Base64(block);
}

/// A packet of an Ogg stream, with the position of the last frame that it completes, or -1 for none.
struct OggPacket {
    std::string Bytes;
    ogg_int64_t Position = -1;
};

/// The packets as one Ogg stream, paged as the encoder pages them: the first alone, the other two headers on pages of
/// their own, and then the sound.
inline std::string PagedStream(std::vector<OggPacket> packets, int serial = 1) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    std::string bytes;
    const auto append = [&](const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    for (std::size_t number = 0; number < packets.size(); ++number) {
        std::string& packetBytes = packets[number].Bytes;
        ogg_packet packet{reinterpret_cast<unsigned char*>(packetBytes.data()),
                          static_cast<long>(packetBytes.size()),
                          number == 0,
                          number + 1 == packets.size(),
                          packets[number].Position,
                          static_cast<ogg_int64_t>(number)};
        ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        if (number == 0 || number == 2) {
            while (ogg_stream_flush(&stream, &page) != 0) append(page);
        } else {
            while (ogg_stream_pageout(&stream, &page) != 0) append(page);
        }
    }
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append(page);
    ogg_stream_clear(&stream);
    return bytes;
}

/// The packets as one Ogg stream, each packet of sound a frame further on.
inline std::string OggStream(const std::vector<std::string>& packets, int serial = 1) {
    std::vector<OggPacket> positioned;
    for (std::size_t number = 0; number < packets.size(); ++number)
        positioned.push_back({packets[number], number < 3 ? 0 : static_cast<ogg_int64_t>(number - 2) * 128});
    return PagedStream(std::move(positioned), serial);
}

/// The packets of the first stream of an Ogg file, with their positions.
inline std::vector<OggPacket> PacketsOf(std::string_view file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
    std::copy(file.begin(), file.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    ogg_stream_state stream{};
    std::vector<OggPacket> packets;
    ogg_page page;
    for (bool isBegun = false; ogg_sync_pageout(&sync, &page) == 1;) {
        if (!isBegun) ogg_stream_init(&stream, ogg_page_serialno(&page));
        isBegun = true;
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            packets.push_back(
                {std::string(reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes)),
                 packet.granulepos});
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

/// The Ogg Vorbis file with its comment header in place of the one that it holds.
inline std::string WithComments(std::string_view file, std::string header) {
    std::vector<OggPacket> packets = PacketsOf(file);
    packets.at(1).Bytes = std::move(header);
    return PagedStream(std::move(packets));
}

/// A mono stream at 8 kHz of these codebooks, with a few packets of silence.
inline std::string VorbisOfBooks(const std::vector<Codebook>& books) {
    return OggStream({IdentificationHeader(1, 8000), CommentHeader(0), SetupHeader(books), std::string(1, '\0'),
                      std::string(1, '\0'), std::string(1, '\0')});
}

/// A stream of these channels at this rate, with blocks of these sizes and this setup, and a few packets of silence.
inline std::string VorbisOf(const VorbisSetup& setup, std::uint32_t channels = 1, std::uint32_t rate = 8000,
                            int shorter = 8, int longer = 11) {
    return OggStream({IdentificationHeader(channels, rate, shorter, longer), CommentHeader(0),
                      SetupHeaderOf(setup, channels), std::string(1, '\0'), std::string(1, '\0'),
                      std::string(1, '\0')});
}

} // namespace Engine
