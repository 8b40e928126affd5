#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/OggVorbis.h"
#include "engine/audio/SoundStream.h"

namespace Engine {

/// Ogg Vorbis decoded from its start, forward only: each stream in turn, with the state of one stream's decoder held
/// at a time, and its headers checked by the readers of `VorbisHeaders` before the decoder sees them. A loop starts the
/// file again from its first page, so nothing is ever sought. A sound lasts what it decodes to: the positions that
/// pages give may only trim the start of a stream and the end of its last block, as its encoder meant them to.
class VorbisStream final : public SoundStream {
public:
    /// `headers` and `positioned` are what `OggVorbis::Streams` found in a walk over the whole file.
    VorbisStream(std::unique_ptr<ByteSource> file, std::string path, const SoundHeaders& headers,
                 std::vector<bool> positioned);
    ~VorbisStream() override;
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int Channels() const override { return _channels; }
    long Rate() const override { return _rate; }
    std::size_t Read(std::span<float> interleaved) override;
    void Restart() override;

private:
    class Synthesis;

    void Begin();
    std::size_t Decode(std::span<float> interleaved);
    bool TakePacket();

    std::unique_ptr<ByteSource> _file;
    std::string _path;
    int _channels;
    long _rate;
    std::vector<bool> _positioned;
    std::unique_ptr<OggVorbis::Streams> _streams;
    std::unique_ptr<Synthesis> _synthesis;
    bool _hasEnded = false;
};

} // namespace Engine
