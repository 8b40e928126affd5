#include "synth/Vorbis.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace Synth {
namespace {

constexpr int Channels = 2;
constexpr int ChunkFrames = 4096;

/// The encoder makes its first block against silence, which at a loop's seam is heard as noise. A loop therefore goes
/// in after as much of its end as the first audio packet decodes to at the least, and the first page's granule
/// position tells the decoder to drop that much again.
constexpr std::size_t LeadFrames = 128;
constexpr ogg_int64_t FirstAudioPacket = 3;

/// The libraries' structures, each cleared in the reverse order of its setup.
class Encoder {
public:
    explicit Encoder(float quality) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, Channels, SampleRate, quality / 10.0f) != 0)
            throw std::runtime_error("the encoder refuses that quality");
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // A fixed serial number makes the same sound give the same bytes.
        ogg_stream_init(&_stream, 1);
    }

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    /// The first `lead` frames are left out of the decoded sound.
    std::string Encode(const Sound& sound, std::size_t lead) {
        _lead = static_cast<ogg_int64_t>(lead);
        WriteHeaders();
        for (std::size_t start = 0; start < sound.size(); start += ChunkFrames) {
            const std::size_t count = std::min<std::size_t>(ChunkFrames, sound.size() - start);
            float** buffer = vorbis_analysis_buffer(&_state, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                buffer[0][i] = sound[start + i].Left;
                buffer[1][i] = sound[start + i].Right;
            }
            vorbis_analysis_wrote(&_state, static_cast<int>(count));
            WritePackets();
        }
        // The end of the stream tells the decoder where the last block's padding begins.
        vorbis_analysis_wrote(&_state, 0);
        WritePackets();
        return std::move(_bytes);
    }

private:
    void WriteHeaders() {
        ogg_packet identification;
        ogg_packet comment;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&_state, &_comment, &identification, &comment, &codebooks);
        for (ogg_packet* packet : {&identification, &comment, &codebooks}) ogg_stream_packetin(&_stream, packet);
        // Audio begins on a page of its own, as decoders expect.
        FlushPages();
    }

    void WritePackets() {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            while (vorbis_bitrate_flushpacket(&_state, &packet) == 1) {
                packet.granulepos -= _lead;
                ogg_stream_packetin(&_stream, &packet);
                // The decoder can drop only what the packet that ends the first page decodes to.
                if (_lead > 0 && packet.packetno == FirstAudioPacket + 1) FlushPages();
                while (ogg_stream_pageout(&_stream, &_page) != 0) AppendPage();
            }
        }
        if (ogg_stream_eos(&_stream) != 0) FlushPages();
    }

    /// Ends the page at the last packet given, however little it holds.
    void FlushPages() {
        while (ogg_stream_flush(&_stream, &_page) != 0) AppendPage();
    }

    void AppendPage() {
        _bytes.append(reinterpret_cast<const char*>(_page.header), static_cast<std::size_t>(_page.header_len));
        _bytes.append(reinterpret_cast<const char*>(_page.body), static_cast<std::size_t>(_page.body_len));
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    ogg_page _page{};
    ogg_int64_t _lead = 0;
    std::string _bytes;
};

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
    if (!isLoop) return Encoder(quality).Encode(sound, 0);
    const std::size_t lead = std::min(LeadFrames, sound.size());
    Sound led(sound.end() - static_cast<std::ptrdiff_t>(lead), sound.end());
    led.insert(led.end(), sound.begin(), sound.end());
    return Encoder(quality).Encode(led, lead);
}

Sound FromVorbis(std::string_view bytes) {
    Reader reader{bytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0)
        throw std::runtime_error("not an Ogg Vorbis file");
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    if (info->channels != Channels || info->rate != SampleRate)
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
