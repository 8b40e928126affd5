#include "engine/audio/VorbisStream.h"

#include <algorithm>

#include <vorbis/codec.h>

#include "engine/audio/SoundReading.h"
#include "engine/storage/Assets.h"

namespace Engine {

/// The decoder of one stream: its headers first, then its packets of sound.
class VorbisStream::Synthesis {
public:
    Synthesis() {
        vorbis_info_init(&_info);
        vorbis_comment_init(&_comment);
    }
    ~Synthesis() {
        if (_isReady) {
            vorbis_block_clear(&_block);
            vorbis_dsp_clear(&_state);
        }
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }
    Synthesis(const Synthesis&) = delete;
    Synthesis& operator=(const Synthesis&) = delete;

    bool IsReady() const { return _isReady; }

    void TakeHeader(ogg_packet& packet) {
        if (vorbis_synthesis_headerin(&_info, &_comment, &packet) != 0) SoundReading::RefuseDamaged();
        if (++_headers < 3) return;
        if (vorbis_synthesis_init(&_state, &_info) != 0) SoundReading::RefuseDamaged();
        vorbis_block_init(&_state, &_block);
        _isReady = true;
    }

    /// A packet that does not decode is passed over, as one that is missing is.
    void TakeSound(ogg_packet& packet) {
        if (_isReady && vorbis_synthesis(&_block, &packet) == 0) vorbis_synthesis_blockin(&_state, &_block);
    }

    /// The frames that are decoded and not yet read, each channel on its own.
    int Decoded(float**& channels) { return _isReady ? vorbis_synthesis_pcmout(&_state, &channels) : 0; }
    void Consume(int frames) { vorbis_synthesis_read(&_state, frames); }

private:
    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    int _headers = 0;
    bool _isReady = false;
};

VorbisStream::VorbisStream(std::unique_ptr<ByteSource> file, std::string path, const SoundHeaders& headers,
                           std::vector<bool> positioned)
    : _file(std::move(file)),
      _path(std::move(path)),
      _channels(headers.Channels),
      _rate(headers.Rate),
      _positioned(std::move(positioned)) {
    Begin();
}

VorbisStream::~VorbisStream() = default;

std::size_t VorbisStream::Read(std::span<float> interleaved) {
    try {
        return Decode(interleaved);
    } catch (const SoundReading::Refused& refused) {
        throw AssetError(_path, refused.Reason);
    }
}

void VorbisStream::Restart() {
    try {
        Begin();
    } catch (const SoundReading::Refused& refused) {
        throw AssetError(_path, refused.Reason);
    }
}

/// The first stream's decoder is made at once, so that one that the decoder cannot take fails the opening.
void VorbisStream::Begin() {
    _synthesis.reset();
    _streams.reset();
    _streams = std::make_unique<OggVorbis::Streams>(*_file);
    _hasEnded = false;
    while (!(_synthesis && _synthesis->IsReady()) && TakePacket()) {
    }
}

std::size_t VorbisStream::Decode(std::span<float> interleaved) {
    const std::size_t channels = static_cast<std::size_t>(_channels);
    const std::size_t wanted = interleaved.size() / channels;
    std::size_t frames = 0;
    while (frames < wanted) {
        float** decoded = nullptr;
        const int ready = _synthesis ? _synthesis->Decoded(decoded) : 0;
        if (ready <= 0) {
            if (!TakePacket()) break;
            continue;
        }
        const std::size_t count = std::min(static_cast<std::size_t>(ready), wanted - frames);
        for (std::size_t frame = 0; frame < count; ++frame) {
            for (std::size_t channel = 0; channel < channels; ++channel)
                interleaved[(frames + frame) * channels + channel] = decoded[channel][frame];
        }
        _synthesis->Consume(static_cast<int>(count));
        frames += count;
    }
    return frames;
}

bool VorbisStream::TakePacket() {
    if (_hasEnded) return false;
    ogg_packet packet;
    if (!_streams->Next(packet)) {
        _hasEnded = true;
        return false;
    }
    if (_streams->Header() == 0) {
        // Only one stream's decoder is held at a time.
        _synthesis.reset();
        _synthesis = std::make_unique<Synthesis>();
    }
    if (_streams->Header() >= 0) {
        _synthesis->TakeHeader(packet);
        return true;
    }
    // A stream whose pages give no positions would have the decoder trim all of it.
    if (!_positioned[static_cast<std::size_t>(_streams->Stream())]) packet.granulepos = -1;
    _synthesis->TakeSound(packet);
    return true;
}

} // namespace Engine
