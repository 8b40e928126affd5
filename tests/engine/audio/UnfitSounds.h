#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <ogg/ogg.h>

#include "engine/audio/VorbisBits.h"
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
    WriteLittleEndian(format, 16, std::uint64_t{4} * rate, 4);
    bytes += std::string("odd \x01\0\0\0x", 9) + format;
    WriteLittleEndian(bytes, 4, bytes.size() - 8, 4);
    return bytes;
}

/// Silence as an AIFF file that says it holds this many frames a second, of 8-bit mono samples unless it says
/// otherwise.
inline std::string AiffAt(std::uint32_t rate, std::uint32_t frames, std::uint16_t channels = 1,
                          std::uint16_t bits = 8) {
    std::string bytes;
    const auto write = [&](std::uint64_t value, int count) {
        for (int byte = count - 1; byte >= 0; --byte) bytes += static_cast<char>(value >> (8 * byte));
    };
    const std::uint64_t samples = std::uint64_t{frames} * channels * (bits / 8);
    bytes += "FORM";
    write(4 + 26 + 16 + samples, 4);
    bytes += "AIFFCOMM";
    write(18, 4);
    write(channels, 2);
    write(frames, 4);
    write(bits, 2);
    // The rate as an 80-bit float: the exponent, biased by 16383, then the mantissa with its first bit the whole 1.
    const int exponent = std::bit_width(rate) - 1;
    write(16383 + exponent, 2);
    write(std::uint64_t{rate} << (63 - exponent), 8);
    bytes += "SSND";
    write(8 + samples, 4);
    write(0, 8);
    bytes += std::string(samples, '\0');
    return bytes;
}

/// Silence as stereo 16-bit FLAC that gives its length as 0, as a stream that was written as it was made does, in
/// frames of 4096 samples that each say every sample is 0.
inline std::string FlacOfUntoldLength(std::uint32_t rate, int frames) {
    // A block that is the last of the metadata, of 34 bytes: the sizes of blocks and frames, then the rate, two
    // channels and 16 bits in 20, 3 and 5 bits, and 36 bits of length, all 0. No signature follows.
    std::string bytes = "fLaC";
    bytes += std::string("\x80\x00\x00\x22\x10\x00\x10\x00\x00\x00\x00\x00\x00\x00", 14);
    bytes += static_cast<char>(rate >> 12);
    bytes += static_cast<char>(rate >> 4);
    bytes += static_cast<char>((rate & 0xf) << 4 | 0x2);
    bytes += std::string("\xf0\x00\x00\x00\x00", 5);
    bytes += std::string(16, '\0');
    for (int frame = 0; frame < frames; ++frame) {
        // The frame gives the rate where it has a code for it, and otherwise leaves it to the block above. Each
        // frame's number is coded as in UTF-8; this many need at most two bytes.
        std::string header = rate == 44100 ? "\xff\xf8\x79\x18" : std::string("\xff\xf8\x70\x18", 4);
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

/// A minute of silence as FLAC at 44.1 kHz of untold length.
inline std::string QuietMinuteOfUntoldLength() {
    constexpr int FrameSamples = 4096;
    return FlacOfUntoldLength(Synth::SampleRate, 60 * Synth::SampleRate / FrameSamples);
}

/// 138 bytes of FLAC at 1 Hz: six frames that a converter to the output's rate makes into days of sound.
inline std::string FlacAtOneHertz() {
    return FlacOfUntoldLength(1, 6);
}

/// Ogg Vorbis whose setup declares a codebook of 2^21 - 1 entries, a whole tree given as two runs of lengths, in 192
/// bytes. A decoder takes room on its stack for each entry as it prepares to decode.
inline std::string VorbisOfAHugeCodebook() {
    return VorbisOfBooks({{.Entries = (1u << 21) - 1}});
}

/// Ogg Vorbis of this many codebooks of 2^23 - 1 entries: 4 KB for 256 of them, each of which a decoder would give
/// 8 MiB of lengths.
inline std::string VorbisOfHugeCodebooks(int count) {
    return VorbisOfBooks(std::vector(static_cast<std::size_t>(count), Codebook{.Entries = (1u << 23) - 1}));
}

/// Ogg Vorbis whose comment header holds this many empty comments, 4 bytes each: 15.5 million of them make 62 MB.
inline std::string VorbisOfEmptyComments(std::uint32_t comments) {
    return OggStream({IdentificationHeader(1, 8000), CommentHeader(comments), SetupHeader({{}}), std::string(1, '\0'),
                      std::string(1, '\0')});
}

/// An MP3 file of this many bytes whose tag gives it a title that claims 16 MiB, though the file holds far less, and
/// then a few frames of silence.
inline std::string Mp3WithATitleClaiming16MiB(std::size_t size) {
    constexpr int Frames = 10;
    // A frame of MPEG-1 layer III at 128 kbit/s and 44.1 kHz is 417 bytes long.
    std::string frames;
    for (int frame = 0; frame < Frames; ++frame) frames += std::string("\xff\xfb\x90\x00", 4) + std::string(413, '\0');
    const std::size_t tag = size - 10 - frames.size();
    // A tag of version 2.3, whose size is in four bytes of seven bits; a frame's size is a plain number.
    std::string bytes = std::string("ID3\x03\x00\x00", 6);
    for (int byte = 3; byte >= 0; --byte) bytes += static_cast<char>((tag >> (7 * byte)) & 0x7f);
    bytes += "TIT2";
    bytes += std::string("\x01\x00\x00\x00\x00\x00", 6);
    bytes += '\0';
    bytes += std::string(tag - 11, 'a');
    return bytes + frames;
}

/// A wave of 16-bit mono silence whose chunks of format and samples are followed by this many empty chunks of the
/// name: 8.4 million of them make 64 MiB.
inline std::string WaveWithEmptyChunks(std::size_t count, std::string_view name) {
    std::string bytes = Synth::ToWave(Synth::Sound(100));
    std::string chunk = std::string(name) + std::string(4, '\0');
    bytes.reserve(bytes.size() + count * chunk.size());
    for (std::size_t made = 0; made < count; ++made) bytes += chunk;
    WriteLittleEndian(bytes, 4, bytes.size() - 8, 4);
    return bytes;
}

/// Silence as a wave of these samples, 1 as integers and 3 as floats, in the extensible format when `isExtensible`.
inline std::string WaveOf(std::uint16_t tag, std::uint16_t channels, std::uint16_t bits, std::uint32_t rate,
                          std::uint32_t frames, bool isExtensible = false) {
    const std::uint32_t frameBytes = std::uint32_t{channels} * bits / 8;
    const std::uint32_t formatBytes = isExtensible ? 40 : 16;
    std::string bytes = "RIFF";
    const auto write = [&](std::uint64_t value, int count) {
        for (int byte = 0; byte < count; ++byte) bytes += static_cast<char>(value >> (8 * byte));
    };
    write(4 + 8 + formatBytes + 8 + std::uint64_t{frameBytes} * frames, 4);
    bytes += "WAVEfmt ";
    write(formatBytes, 4);
    write(isExtensible ? 0xfffe : tag, 2);
    write(channels, 2);
    write(rate, 4);
    write(std::uint64_t{rate} * frameBytes, 4);
    write(frameBytes, 2);
    write(bits, 2);
    if (isExtensible) {
        // The bits that are used, the speakers, and the subformat: the tag, then what is the same for every one.
        write(22, 2);
        write(bits, 2);
        write((1u << channels) - 1, 4);
        write(tag, 2);
        bytes += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    }
    bytes += "data";
    write(std::uint64_t{frameBytes} * frames, 4);
    bytes += std::string(std::size_t{frameBytes} * frames, '\0');
    return bytes;
}

/// The wave with a chunk of this name and these bytes just before its samples, and a byte of padding after the chunk
/// where its length is odd, as RIFF lays it out.
inline std::string WithChunk(std::string wave, std::string_view name, std::string_view body) {
    std::string chunk = std::string(name) + std::string(4, '\0') + std::string(body);
    WriteLittleEndian(chunk, 4, body.size(), 4);
    if (body.size() % 2 == 1) chunk += '\0';
    // After the header of the file and the format chunk, whose length follows its name.
    const std::size_t samples = 20 + static_cast<std::uint8_t>(wave[16]) + 256 * static_cast<std::uint8_t>(wave[17]);
    wave.insert(samples, chunk);
    WriteLittleEndian(wave, 4, wave.size() - 8, 4);
    return wave;
}

/// A sampler's chunk: its maker, the pitch and timing of the samples, how many loops it claims, and those it holds,
/// each an id, a kind, its first and last frame, a fraction and how many times it plays, 0 for ever.
inline std::string SamplerChunk(std::uint32_t claimedLoops,
                                const std::vector<std::pair<std::uint32_t, std::uint32_t>>& loops) {
    std::string body(36 + 24 * loops.size(), '\0');
    WriteLittleEndian(body, 28, claimedLoops, 4);
    for (std::size_t loop = 0; loop < loops.size(); ++loop) {
        WriteLittleEndian(body, 36 + 24 * loop + 8, loops[loop].first, 4);
        WriteLittleEndian(body, 36 + 24 * loop + 12, loops[loop].second, 4);
    }
    return body;
}

/// A tag of ID3 version 2.3, as a chunk of a wave may hold one, whose title claims 16 MiB and holds a word.
inline std::string Id3TitleClaiming16MiB() {
    std::string frame = "TIT2" + std::string("\x01\x00\x00\x00\x00\x00", 6) + std::string(1, '\0') + "Title";
    // The tag's size is in four bytes of seven bits.
    std::string tag = std::string("ID3\x03\x00\x00", 6) + std::string(3, '\0') + static_cast<char>(frame.size());
    return tag + frame;
}

/// A list of tags whose title runs to the end of the list without the zero that ends a text.
inline std::string TitleWithoutItsEnd() {
    return "INFOINAM" + std::string("\x05\x00\x00\x00", 4) + "Title";
}

/// The wave of 16-bit stereo samples with half a frame more after its samples.
inline std::string WithHalfAFrame(std::string wave) {
    const std::size_t samples = wave.find("data") + 4;
    const std::uint32_t length = static_cast<std::uint32_t>(wave.size() - (samples + 4)) + 2;
    WriteLittleEndian(wave, samples, length, 4);
    wave += std::string("\x40\x40", 2);
    WriteLittleEndian(wave, 4, wave.size() - 8, 4);
    return wave;
}

/// A sound of a tone, half as loud as it may be, of this many frames at the rate, in both channels.
inline Synth::Sound Tone(std::size_t frames, long rate, double hertz = 441.0) {
    Synth::Sound sound(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto sample = static_cast<float>(
            0.5 * std::sin(2.0 * M_PI * hertz * static_cast<double>(frame) / static_cast<double>(rate)));
        sound[frame] = {sample, sample};
    }
    return sound;
}

/// The sound as a 16-bit stereo WAV at the rate, each of its frames a frame at that rate.
inline std::string WaveAt(const Synth::Sound& sound, std::uint32_t rate) {
    std::string bytes = Synth::ToWave(sound);
    WriteLittleEndian(bytes, 24, rate, 4);
    WriteLittleEndian(bytes, 28, std::uint64_t{4} * rate, 4);
    return bytes;
}

/// The Ogg Vorbis stream with its comments in place of the encoder's, paged again as the encoder pages it, each packet
/// at the position that it had.
inline std::string WithComments(const std::string& vorbis, const std::vector<std::string>& comments) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(vorbis.size()));
    std::copy(vorbis.begin(), vorbis.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(vorbis.size()));
    ogg_stream_state read;
    ogg_stream_state written;
    std::string bytes;
    const auto append = [&](const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    std::string header = "\x03vorbis" + std::string(8, '\0');
    WriteLittleEndian(header, 11, comments.size(), 4);
    for (const std::string& comment : comments) {
        header += std::string(4, '\0') + comment;
        WriteLittleEndian(header, header.size() - comment.size() - 4, comment.size(), 4);
    }
    header += '\x01';
    ogg_page page;
    ogg_packet packet;
    for (int number = 0; ogg_sync_pageout(&sync, &page) == 1;) {
        if (ogg_page_bos(&page)) {
            ogg_stream_init(&read, ogg_page_serialno(&page));
            ogg_stream_init(&written, ogg_page_serialno(&page));
        }
        ogg_stream_pagein(&read, &page);
        for (; ogg_stream_packetout(&read, &packet) == 1; ++number) {
            if (number == 1) {
                packet.packet = reinterpret_cast<unsigned char*>(header.data());
                packet.bytes = static_cast<long>(header.size());
            }
            ogg_stream_packetin(&written, &packet);
            const auto out = number < 3 ? ogg_stream_flush : ogg_stream_pageout;
            while (out(&written, &page) != 0) append(page);
        }
    }
    while (ogg_stream_flush(&written, &page) != 0) append(page);
    ogg_stream_clear(&read);
    ogg_stream_clear(&written);
    ogg_sync_clear(&sync);
    return bytes;
}

} // namespace Engine
