#include "engine/audio/VorbisHeaders.h"

#include <bit>
#include <cstring>
#include <span>

#include <fmt/format.h>

#include "engine/audio/SoundReading.h"

namespace Engine::VorbisHeaders {
namespace {

using namespace SoundReading;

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

void Add(std::uint64_t& total, std::uint64_t count, std::uint64_t most, std::string_view verb, std::string_view noun) {
    total += count;
    if (total > most)
        Refuse(fmt::format("its codebooks {} more than {} {} in all, and a sound's may {} {} at most", verb, most, noun,
                           verb, most));
}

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
    Add(totals.LookupValues, values, MostTotalLookupValues, "look up", "values");
    Add(totals.Unpacked, std::uint64_t{entries} * dimensions, MostTotalUnpacked, "unpack to", "values");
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
    Add(totals.Entries, entries, MostTotalEntries, "have", "entries");
    ReadLengths(bits, entries);
    ReadLookup(bits, entries, dimensions, totals);
}

/// Each Vorbis header begins with its type and the codec's name.
BitReader HeaderOf(const ogg_packet& packet, unsigned char type) {
    const std::span<const unsigned char> bytes(packet.packet, static_cast<std::size_t>(packet.bytes));
    if (bytes.size() < 7 || bytes[0] != type || std::memcmp(bytes.data() + 1, "vorbis", 6) != 0) RefuseDamaged();
    return BitReader(bytes.subspan(7));
}

} // namespace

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

void ReadSetup(const ogg_packet& packet, BookTotals& totals) {
    BitReader bits = HeaderOf(packet, 5);
    const std::uint32_t books = bits.Read(8) + 1;
    for (std::uint32_t book = 0; book < books; ++book) ReadCodebook(bits, totals);
}

} // namespace Engine::VorbisHeaders
