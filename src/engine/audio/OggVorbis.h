#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <ogg/ogg.h>

#include "engine/audio/OggPages.h"
#include "engine/audio/SoundHeaders.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/VorbisHeaders.h"

namespace Engine::OggVorbis {

/// The packets of an Ogg file's streams, one stream after another. A chained file holds its streams whole, each ended
/// before the next begins, as the encoder writes them; every stream must be Vorbis, and no more than a sound may chain.
/// Each header is read and checked before it is given, and a packet that is not yet whole is counted as its pages come,
/// so that no packet, of a header or of sound, grows past its bound. A page that is missing is passed over.
///
/// Throws `SoundReading::Refused` for a file that breaks these rules.
class Streams {
public:
    explicit Streams(ByteSource& file);
    ~Streams();
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;

    /// The next packet, which holds until the next call; false once the file ends.
    bool Next(ogg_packet& packet);

    /// Of the packet given last: the stream that it belongs to, from 0, and which of its three headers it is, or -1 for
    /// one of sound.
    int Stream() const { return _count - 1; }
    int Header() const { return _header; }

    /// The first stream's channels and rate, which every stream must share.
    const SoundHeaders& Headers() const { return _headers; }

    /// Of each stream begun so far, whether a page of it has given a position after the start. Pages that give none,
    /// or give 0 throughout, say nothing of where the sound begins or ends.
    const std::vector<bool>& Positioned() const { return _positioned; }

private:
    class OneStream;

    void Take(ogg_page& page);
    void Check(const ogg_packet& packet);

    OggPages _pages;
    std::unique_ptr<OneStream> _stream;
    int _count = 0;
    int _header = -1;
    SoundHeaders _headers;
    /// What the headers of the stream begun last say.
    VorbisHeaders::Stream _read;
    std::vector<bool> _positioned;
};

/// Reads the headers of every stream, and the pages of all of them.
SoundHeaders ReadHeaders(ByteSource& file);

/// Walks the whole file as `ReadHeaders` does, then gives a decoder of it that reads it again from its start, forward
/// only. Throws `AssetError` naming the path for a file that is refused, with the reason that `ReadSoundHeaders` gives.
std::unique_ptr<SoundStream> Open(std::unique_ptr<ByteSource> file, const std::string& path);

} // namespace Engine::OggVorbis
