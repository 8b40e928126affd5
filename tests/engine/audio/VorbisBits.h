#pragma once

#include <bit>
#include <cstdint>
#include <string>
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
/// shorter, then the rest. `LookupValues` is how many values its lookup gives, if it has one.
struct Codebook {
    std::uint32_t Dimensions = 1;
    std::uint32_t Entries = 2;
    int LookupType = 0;
    std::uint64_t LookupValues = 0;
};

inline void WriteCodebook(BitWriter& bits, const Codebook& book) {
    bits.Write(0x564342, 24).Write(book.Dimensions, 16).Write(book.Entries, 24);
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
    bits.Write(book.LookupType, 4);
    if (book.LookupType == 0) return;
    // The least value and the step, as floats of 0 and 1; then values of 4 bits, not in sequence.
    bits.Write(0, 32).Write(0x60000000, 32).Write(3, 4).Write(0, 1);
    for (std::uint64_t value = 0; value < book.LookupValues; ++value) bits.Write(value & 0xf, 4);
}

/// A setup header that a decoder takes: the codebooks, then the least that may follow them. One floor that draws
/// only its two ends, one residue that codes nothing and uses the first book to classify, one mapping of both to every
/// channel, and one mode of short blocks.
inline std::string SetupHeader(const std::vector<Codebook>& books) {
    BitWriter bits;
    bits.Write("\x05vorbis").Write(books.size() - 1, 8);
    for (const Codebook& book : books) WriteCodebook(bits, book);
    // The time domain, then the floor: no partitions, a multiplier of 1 and no range bits.
    bits.Write(0, 6).Write(0, 16);
    bits.Write(0, 6).Write(1, 16).Write(0, 5).Write(0, 2).Write(0, 4);
    // The residue: it begins and ends at 0, in one group of one partition, classified by the first book.
    bits.Write(0, 6).Write(0, 16).Write(0, 24).Write(0, 24).Write(0, 24).Write(0, 6).Write(0, 8).Write(0, 3).Write(0,
                                                                                                                   1);
    // The mapping: one submap, no coupling, then its floor and residue.
    bits.Write(0, 6).Write(0, 16).Write(0, 1).Write(0, 1).Write(0, 2).Write(0, 8).Write(0, 8).Write(0, 8);
    // The mode, then the end.
    bits.Write(0, 6).Write(0, 1).Write(0, 16).Write(0, 16).Write(0, 8).Write(1, 1);
    return bits.Bytes();
}

/// Blocks of 256 and 2048 samples, as the encoder makes them at most rates.
inline std::string IdentificationHeader(std::uint32_t channels, std::uint32_t rate) {
    BitWriter bits;
    bits.Write("\x01vorbis").Write(0, 32).Write(channels, 8).Write(rate, 32);
    bits.Write(0, 32).Write(128000, 32).Write(0, 32).Write(8, 4).Write(11, 4).Write(1, 1);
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

/// The packets as one Ogg stream, paged as the encoder pages them: the first alone, the other two headers on pages of
/// their own, and then the sound, each packet of it a frame further on.
inline std::string OggStream(const std::vector<std::string>& packets, int serial = 1) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    std::string bytes;
    const auto append = [&](const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    for (std::size_t number = 0; number < packets.size(); ++number) {
        std::string packetBytes = packets[number];
        ogg_packet packet{reinterpret_cast<unsigned char*>(packetBytes.data()),
                          static_cast<long>(packetBytes.size()),
                          number == 0,
                          number + 1 == packets.size(),
                          number < 3 ? 0 : static_cast<ogg_int64_t>(number - 2) * 128,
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

/// A mono stream at 8 kHz of these codebooks, with a few packets of silence.
inline std::string VorbisOfBooks(const std::vector<Codebook>& books) {
    return OggStream({IdentificationHeader(1, 8000), CommentHeader(0), SetupHeader(books), std::string(1, '\0'),
                      std::string(1, '\0'), std::string(1, '\0')});
}

} // namespace Engine
