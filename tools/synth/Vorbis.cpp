#include "synth/Vorbis.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace Synth {
namespace {

constexpr int Channels = 2;
constexpr int ChunkFrames = 4096;
constexpr ogg_int64_t FirstAudioPacket = 3;

/// The encoder makes its first block against silence, which at a loop's seam is heard as noise. A loop therefore goes
/// in after at least this much of its end, as much as the first packet that decodes to anything does at the least.
constexpr ogg_int64_t LeadFrames = 128;

/// Where a short loop starts decides how the encoder divides it into blocks, which in turn decides where it can start.
/// That settles at the second try.
constexpr int MostTries = 3;

/// The libraries fail only on a fault in this file or their own, or without memory.
void Expect(bool isDone, std::string_view step) {
    if (!isDone) throw std::runtime_error(fmt::format("the encoder cannot {}", step));
}

/// One of the libraries' structures, cleared when this goes once its setup has begun, since a setup that fails may
/// have made part of it. Declared in the order of their setup, they are cleared in the reverse.
template <typename Structure, auto Clear>
class Cleared {
public:
    Cleared() = default;
    ~Cleared() {
        if (_isBegun) Clear(&_structure);
    }
    Cleared(const Cleared&) = delete;
    Cleared& operator=(const Cleared&) = delete;

    /// For the call that sets it up.
    Structure* Begin() {
        _isBegun = true;
        return &_structure;
    }

    Structure* Get() { return &_structure; }

private:
    Structure _structure{};
    bool _isBegun = false;
};

/// A packet, kept until the sound is coded to the end, since only then is it known whether a loop can start where it
/// was put.
struct Packet {
    std::vector<unsigned char> Bytes;
    ogg_int64_t Number = 0;
    /// The frames coded up to the end of this packet.
    ogg_int64_t End = 0;
    bool IsFirst = false;
    bool IsLast = false;
};

class Encoder {
public:
    explicit Encoder(float quality, int channels = Channels, long rate = SampleRate) : _channels(channels) {
        vorbis_info_init(_info.Begin());
        Expect(vorbis_encode_init_vbr(_info.Get(), channels, rate, quality / 10.0f) == 0, "code at that quality");
        vorbis_comment_init(_comment.Begin());
        Expect(vorbis_analysis_init(_state.Begin(), _info.Get()) == 0, "set up its state");
        Expect(vorbis_block_init(_state.Get(), _block.Begin()) == 0, "set up a block");
    }

    /// The furthest that the second packet of sound can end, since the first block is a short one.
    ogg_int64_t LatestSecondEnd() {
        return (vorbis_info_blocksize(_info.Get(), 0) + vorbis_info_blocksize(_info.Get(), 1)) / 4;
    }

    /// The three headers, and then the sound.
    std::vector<Packet> Encode(const Sound& sound) {
        TakeHeaders();
        for (std::size_t start = 0; start < sound.size(); start += ChunkFrames) {
            const std::size_t count = std::min<std::size_t>(ChunkFrames, sound.size() - start);
            float** buffer = vorbis_analysis_buffer(_state.Get(), static_cast<int>(count));
            Expect(buffer != nullptr, "take the samples");
            for (std::size_t i = 0; i < count; ++i) {
                for (int channel = 0; channel < _channels; ++channel)
                    buffer[channel][i] = channel % 2 == 0 ? sound[start + i].Left : sound[start + i].Right;
            }
            Expect(vorbis_analysis_wrote(_state.Get(), static_cast<int>(count)) == 0, "take the samples");
            TakePackets();
        }
        // The end of the stream tells the decoder where the last block's padding begins.
        Expect(vorbis_analysis_wrote(_state.Get(), 0) == 0, "end the stream");
        TakePackets();
        return std::move(_packets);
    }

private:
    void TakeHeaders() {
        ogg_packet identification;
        ogg_packet comment;
        ogg_packet codebooks;
        Expect(vorbis_analysis_headerout(_state.Get(), _comment.Get(), &identification, &comment, &codebooks) == 0,
               "write the headers");
        for (const ogg_packet* packet : {&identification, &comment, &codebooks}) Keep(*packet);
    }

    void TakePackets() {
        int hasBlock = 0;
        while ((hasBlock = vorbis_analysis_blockout(_state.Get(), _block.Get())) == 1) {
            Expect(vorbis_analysis(_block.Get(), nullptr) == 0, "analyse a block");
            Expect(vorbis_bitrate_addblock(_block.Get()) == 0, "code a block");
            ogg_packet packet;
            int hasPacket = 0;
            while ((hasPacket = vorbis_bitrate_flushpacket(_state.Get(), &packet)) == 1) Keep(packet);
            Expect(hasPacket == 0, "take a packet");
        }
        Expect(hasBlock == 0, "divide the samples into blocks");
    }

    void Keep(const ogg_packet& packet) {
        _packets.push_back({{packet.packet, packet.packet + packet.bytes},
                            packet.packetno,
                            packet.granulepos,
                            packet.b_o_s != 0,
                            packet.e_o_s != 0});
    }

    int _channels;
    Cleared<vorbis_info, vorbis_info_clear> _info;
    Cleared<vorbis_comment, vorbis_comment_clear> _comment;
    Cleared<vorbis_dsp_state, vorbis_dsp_clear> _state;
    Cleared<vorbis_block, vorbis_block_clear> _block;
    std::vector<Packet> _packets;
};

/// The Ogg stream that carries the packets.
class Pages {
public:
    // A fixed serial number makes the same sound give the same bytes.
    Pages() { Expect(ogg_stream_init(_stream.Begin(), 1) == 0, "start the stream"); }

    void Add(Packet& packet, ogg_int64_t position) {
        ogg_packet raw{packet.Bytes.data(), std::ssize(packet.Bytes), packet.IsFirst, packet.IsLast, position,
                       packet.Number};
        Expect(ogg_stream_packetin(_stream.Get(), &raw) == 0, "add a packet to the stream");
    }

    /// The pages that are full.
    void WriteFull() {
        while (ogg_stream_pageout(_stream.Get(), &_page) != 0) Append();
    }

    /// Ends the page at the last packet given, however little it holds.
    void Flush() {
        while (ogg_stream_flush(_stream.Get(), &_page) != 0) Append();
    }

    std::string Bytes() && {
        Flush();
        Expect(ogg_stream_check(_stream.Get()) == 0, "write the stream");
        return std::move(_bytes);
    }

private:
    void Append() {
        _bytes.append(reinterpret_cast<const char*>(_page.header), static_cast<std::size_t>(_page.header_len));
        _bytes.append(reinterpret_cast<const char*>(_page.body), static_cast<std::size_t>(_page.body_len));
    }

    Cleared<ogg_stream_state, ogg_stream_clear> _stream;
    ogg_page _page{};
    std::string _bytes;
};

/// The pages of a file that decodes to `length` frames from `start` on.
std::string Paginate(std::vector<Packet>& packets, ogg_int64_t start, ogg_int64_t length) {
    Pages pages;
    for (Packet& packet : packets) {
        const bool isAudio = packet.Number >= FirstAudioPacket;
        pages.Add(packet, !isAudio ? 0 : packet.IsLast ? length : packet.End - start);
        // Audio begins on a page of its own, as decoders expect, and the start is dropped from the first of its pages.
        if (packet.Number == FirstAudioPacket - 1 || (start > 0 && packet.Number == FirstAudioPacket + 1))
            pages.Flush();
        pages.WriteFull();
    }
    return std::move(pages).Bytes();
}

/// The loop after `start` frames of its own end, which take as many whole copies of it as they need.
Sound Repeated(const Sound& loop, ogg_int64_t start) {
    const auto length = std::ssize(loop);
    Sound repeated(static_cast<std::size_t>(start + length));
    for (ogg_int64_t i = 0; i < std::ssize(repeated); ++i)
        repeated[static_cast<std::size_t>(i)] =
            loop[static_cast<std::size_t>(((i - start) % length + length) % length)];
    return repeated;
}

/// The decoder drops the start from what the first page of audio decodes to, and only from its last packet, since it
/// hands on each packet's sound as it comes. Before that is the first packet, which decodes to nothing, so the second
/// must end at the start or after it. If it also ended the loop, its page would be the last, and the decoder would drop
/// the frames from the end instead. A loop shorter than that packet therefore starts later, after more copies of
/// itself.
std::string LoopToVorbis(const Sound& loop, float quality) {
    const auto length = std::ssize(loop);
    ogg_int64_t start = LeadFrames;
    for (int attempt = 0; attempt < MostTries; ++attempt) {
        Encoder encoder(quality);
        std::vector<Packet> packets = encoder.Encode(Repeated(loop, start));
        Expect(std::ssize(packets) > FirstAudioPacket + 1, "code a packet of sound");
        const Packet& second = packets[FirstAudioPacket + 1];
        if (second.End >= start && !second.IsLast) return Paginate(packets, start, length);
        // The end of the stream cuts the packet short, so where it would have ended is not known.
        const ogg_int64_t end = second.IsLast ? encoder.LatestSecondEnd() : second.End;
        start = LeadFrames + (end - LeadFrames) / length * length;
    }
    throw std::runtime_error("the encoder cannot place the start of so short a loop");
}

struct Reader {
    std::string_view Bytes;
    std::size_t At = 0;
};

std::size_t ReadBytes(void* destination, std::size_t size, std::size_t count, void* source) {
    Reader& reader = *static_cast<Reader*>(source);
    const std::size_t length = std::min(size * count, reader.Bytes.size() - reader.At);
    std::memcpy(destination, reader.Bytes.data() + reader.At, length);
    reader.At += length;
    return size == 0 ? 0 : length / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int origin) {
    Reader& reader = *static_cast<Reader*>(source);
    const std::size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? reader.At : reader.Bytes.size();
    const auto at = static_cast<std::ptrdiff_t>(base) + offset;
    if (at < 0 || at > std::ssize(reader.Bytes)) return -1;
    reader.At = static_cast<std::size_t>(at);
    return 0;
}

long TellBytes(void* source) {
    return static_cast<long>(static_cast<Reader*>(source)->At);
}

} // namespace

std::string ToVorbis(const Sound& sound, float quality, bool isLoop) {
    if (isLoop && !sound.empty()) return LoopToVorbis(sound, quality);
    return ToVorbis(sound, quality, Channels, SampleRate);
}

std::string ToVorbis(const Sound& sound, float quality, int channels, long rate) {
    std::vector<Packet> packets = Encoder(quality, channels, rate).Encode(sound);
    return Paginate(packets, 0, static_cast<ogg_int64_t>(sound.size()));
}

Sound FromVorbis(std::string_view bytes) {
    Reader reader{bytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0)
        throw std::runtime_error("not an Ogg Vorbis file");
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels != Channels || info->rate != SampleRate)
        throw std::runtime_error("not stereo at the sample rate");

    Sound sound;
    float** channels = nullptr;
    int section = 0;
    while (const long count = ov_read_float(&file, &channels, ChunkFrames, &section)) {
        if (count < 0) throw std::runtime_error("the file is damaged");
        for (long i = 0; i < count; ++i) sound.push_back({channels[0][i], channels[1][i]});
    }
    return sound;
}

} // namespace Synth
