#pragma once

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <ogg/ogg.h>

#include "synth/Sound.h"
#include "synth/Vorbis.h"

namespace Engine {

/// Bytes that no decoder takes, the same in every run.
inline std::string RandomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// A few kilobytes of Ogg Vorbis that decode to a minute of silence: fine as music, and far too long for an effect.
inline std::string QuietMinute() {
    return Synth::ToVorbis(Synth::Sound(std::size_t{60} * Synth::SampleRate), 6.0f, false);
}

/// A cyclic check over the bytes, most significant bit first, with no initial value and no final one.
template <class Sum>
Sum Checksum(std::string_view bytes, Sum polynomial) {
    constexpr int Bits = 8 * sizeof(Sum);
    Sum sum = 0;
    for (const char byte : bytes) {
        sum ^= static_cast<Sum>(static_cast<Sum>(static_cast<std::uint8_t>(byte)) << (Bits - 8));
        for (int bit = 0; bit < 8; ++bit) {
            const bool isHigh = (sum >> (Bits - 1)) & 1;
            sum = static_cast<Sum>(sum << 1);
            if (isHigh) sum ^= polynomial;
        }
    }
    return sum;
}

/// Writes the value at the place, least significant byte first.
inline void WriteLittleEndian(std::string& bytes, std::size_t at, std::uint64_t value, int count) {
    for (int byte = 0; byte < count; ++byte) bytes[at + byte] = static_cast<char>(value >> (8 * byte));
}

/// The header and the body of the Ogg page that begins at the place.
inline std::pair<std::size_t, std::size_t> PageSizes(std::string_view bytes, std::size_t at) {
    const auto segments = static_cast<std::uint8_t>(bytes[at + 26]);
    std::size_t body = 0;
    for (std::size_t segment = 0; segment < segments; ++segment)
        body += static_cast<std::uint8_t>(bytes[at + 27 + segment]);
    return {27 + segments, body};
}

/// Sets the check of the page that begins at the place again, once its bytes have changed.
inline void Reseal(std::string& bytes, std::size_t at) {
    const auto [header, body] = PageSizes(bytes, at);
    auto* start = reinterpret_cast<unsigned char*>(bytes.data() + at);
    ogg_page page{start, static_cast<long>(header), start + header, static_cast<long>(body)};
    ogg_page_checksum_set(&page);
}

/// The quiet minute, with its last page saying that the sound ends after a second. A decoder that believes it holds
/// a second, and gets a minute.
inline std::string QuietMinuteClaimingASecond() {
    std::string bytes = QuietMinute();
    const std::size_t last = bytes.rfind("OggS");
    // The position of the last sample.
    WriteLittleEndian(bytes, last + 6, Synth::SampleRate, 8);
    Reseal(bytes, last);
    return bytes;
}

/// A tenth of a second of Ogg Vorbis: one stream of a few kilobytes.
inline std::string ShortVorbis() {
    return Synth::ToVorbis(Synth::Sound(Synth::SampleRate / 10), 6.0f, false);
}

/// The Ogg streams one after another, as a file that chains them holds them, each under a serial number of its own.
inline std::string Chained(const std::vector<std::string>& streams) {
    std::string bytes;
    for (std::size_t stream = 0; stream < streams.size(); ++stream) {
        const std::size_t start = bytes.size();
        bytes += streams[stream];
        for (std::size_t at = start; at < bytes.size();) {
            WriteLittleEndian(bytes, at + 14, 1000 + stream, 4);
            Reseal(bytes, at);
            const auto [header, body] = PageSizes(bytes, at);
            at += header + body;
        }
    }
    return bytes;
}

/// The Ogg Vorbis stream, saying that it holds this many samples a second.
inline std::string VorbisAt(std::string stream, std::uint32_t rate) {
    // The first page holds the identification header alone, whose rate follows its type, name, version and channels.
    WriteLittleEndian(stream, PageSizes(stream, 0).first + 12, rate, 4);
    Reseal(stream, 0);
    return stream;
}

/// Silence as a 16-bit stereo WAV that says it holds this many frames a second.
inline std::string WaveAt(std::uint32_t rate, std::size_t frames) {
    std::string bytes = Synth::ToWave(Synth::Sound(frames));
    // The rate, then the bytes a second, after the headers of the file and of its format chunk, the format and the
    // channels.
    WriteLittleEndian(bytes, 24, rate, 4);
    WriteLittleEndian(bytes, 28, std::uint64_t{4} * rate, 4);
    return bytes;
}

/// A wave whose samples are followed by a chunk of one byte, without the byte of padding that should follow it, and
/// then by a second format chunk, which gives this rate.
inline std::string WaveEndingInAFormatAt(std::uint32_t rate) {
    std::string bytes = WaveAt(8000, 100);
    std::string format = bytes.substr(12, 24);
    WriteLittleEndian(format, 12, rate, 4);
    bytes += std::string("odd \x01\0\0\0x", 9) + format;
    WriteLittleEndian(bytes, 4, bytes.size() - 8, 4);
    return bytes;
}

/// Silence as an 8-bit mono AIFF file that says it holds this many frames a second.
inline std::string AiffAt(std::uint32_t rate, std::uint32_t frames) {
    std::string bytes;
    const auto write = [&](std::uint64_t value, int count) {
        for (int byte = count - 1; byte >= 0; --byte) bytes += static_cast<char>(value >> (8 * byte));
    };
    bytes += "FORM";
    write(4 + 26 + 16 + frames, 4);
    bytes += "AIFFCOMM";
    write(18, 4);
    write(1, 2);
    write(frames, 4);
    write(8, 2);
    // The rate as an 80-bit float: the exponent, biased by 16383, then the mantissa with its first bit the whole 1.
    const int exponent = std::bit_width(rate) - 1;
    write(16383 + exponent, 2);
    write(std::uint64_t{rate} << (63 - exponent), 8);
    bytes += "SSND";
    write(8 + frames, 4);
    write(0, 8);
    bytes += std::string(frames, '\0');
    return bytes;
}

/// A minute of silence as stereo 16-bit FLAC at 44.1 kHz that gives its length as 0, as a stream that was written as it
/// was made does, in frames of 4096 samples that each say every sample is 0.
inline std::string QuietMinuteOfUntoldLength() {
    constexpr int FrameSamples = 4096;
    // A block that is the last of the metadata, of 34 bytes: the sizes of blocks and frames, then 44100 Hz, two
    // channels and 16 bits in 20, 3 and 5 bits, and 36 bits of length, all 0. No signature follows.
    std::string bytes = "fLaC";
    bytes +=
        std::string("\x80\x00\x00\x22\x10\x00\x10\x00\x00\x00\x00\x00\x00\x00\x0a\xc4\x42\xf0\x00\x00\x00\x00", 22);
    bytes += std::string(16, '\0');
    for (int frame = 0; frame < 60 * Synth::SampleRate / FrameSamples; ++frame) {
        // Each frame's number is coded as in UTF-8; this many need at most two bytes.
        std::string header = "\xff\xf8\x79\x18";
        if (frame < 0x80) {
            header += static_cast<char>(frame);
        } else {
            header += static_cast<char>(0xc0 | (frame >> 6));
            header += static_cast<char>(0x80 | (frame & 0x3f));
        }
        header += std::string("\x0f\xff", 2);
        header += static_cast<char>(Checksum<std::uint8_t>(header, 0x07));
        // For each channel, a constant of 0.
        std::string whole = header + std::string(6, '\0');
        const std::uint16_t sum = Checksum<std::uint16_t>(whole, 0x8005);
        whole += static_cast<char>(sum >> 8);
        whole += static_cast<char>(sum & 0xff);
        bytes += whole;
    }
    return bytes;
}

} // namespace Engine
