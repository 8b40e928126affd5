#include "engine/audio/OggVorbis.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/audio/OtherKinds.h"
#include "engine/audio/SoundReading.h"
#include "engine/audio/VorbisStream.h"
#include "engine/storage/Assets.h"

namespace Engine::OggVorbis {
namespace {

using namespace SoundReading;

/// Each stream of a chained Ogg file has headers of its own, which a decoder reads and keeps for every stream when it
/// opens the file, a level deeper on the stack for each.
constexpr int MostStreams = 16;

/// A decoder holds a packet whole, however many pages it spans. The encoder's largest packet of sound is 7 KB (white
/// noise at full scale, quality 10, 8 channels at 32 kHz); each header has a bound of its own.
constexpr std::int64_t MostSoundBytes = 64 << 10;

constexpr int HeaderPackets = 3;

/// `header` is which of the three headers the packet is, or -1 for one of sound.
void CheckSize(std::int64_t bytes, int header) {
    if (header >= 0 && bytes > VorbisHeaders::MostBytes(header))
        Refuse(fmt::format("its {} header holds more than {} bytes, and a {} header may hold {} at most",
                           VorbisHeaders::NameOf(header), VorbisHeaders::MostBytes(header),
                           VorbisHeaders::NameOf(header), VorbisHeaders::MostBytes(header)));
    if (header < 0 && bytes > MostSoundBytes)
        Refuse(fmt::format("a packet of its sound holds more than {} bytes, and a packet may hold {} at most",
                           MostSoundBytes, MostSoundBytes));
}

/// A chained file holds its streams one after another, each whole before the next begins, as the encoder writes them.
/// A decoder that takes the room for the headers of each stream when it opens a file keeps it when it then fails on a
/// page of a stream that never began, or on a stream that the next one cut short.
[[noreturn]] void RefuseBrokenChain() {
    Refuse("it is not a sound that can be decoded (a stream is damaged)");
}

std::string_view CodecOf(const ogg_page& page) {
    return OtherKinds::CodecOf(
        std::string_view(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len)));
}

/// A file that is not Ogg at all is refused as the reader of every kind refuses it, by what it is.
void CheckIsOgg(ByteSource& file, const std::string& path) {
    unsigned char start[4]{};
    if (file.Read(0, start) == sizeof start && std::memcmp(start, "OggS", sizeof start) == 0) return;
    throw AssetError(path, ReadSoundHeaders(file, SoundType::Vorbis).Refusal);
}

} // namespace

/// One stream of the file, whose pages are put together into packets as a decoder puts them together.
class Streams::OneStream {
public:
    explicit OneStream(int serial) : Serial(serial) { ogg_stream_init(&State, serial); }
    ~OneStream() { ogg_stream_clear(&State); }
    OneStream(const OneStream&) = delete;
    OneStream& operator=(const OneStream&) = delete;

    bool HasHeaders() const { return Packets >= HeaderPackets; }

    /// Which of the three headers the next packet is, or -1 for one of sound.
    int NextHeader() const { return HasHeaders() ? -1 : Packets; }

    /// The bytes of the packet that is not yet whole, once the whole ones are taken.
    std::int64_t Held() const { return State.body_fill - State.body_returned; }

    const int Serial;
    ogg_stream_state State{};
    int Packets = 0;
    bool HasEnded = false;
};

Streams::Streams(ByteSource& file) : _pages(file) {}

Streams::~Streams() = default;

bool Streams::Next(ogg_packet& packet) {
    for (;;) {
        if (_stream) {
            const int found = ogg_stream_packetout(&_stream->State, &packet);
            if (found > 0) {
                Check(packet);
                return true;
            }
            // A missing page loses the packets that it held: the sound passes over them, but headers must be whole.
            if (found < 0 && !_stream->HasHeaders()) RefuseDamaged();
            if (found < 0) continue;
            CheckSize(_stream->Held(), _stream->NextHeader());
        }
        ogg_page page;
        if (!_pages.Next(page)) {
            if (!_stream || !_stream->HasHeaders()) RefuseDamaged();
            return false;
        }
        Take(page);
    }
}

void Streams::Take(ogg_page& page) {
    if (ogg_page_bos(&page)) {
        const std::string_view codec = CodecOf(page);
        if (codec != "Ogg Vorbis") Refuse(fmt::format("it is {}, and {}", codec, RuleOf(SoundType::Vorbis)));
        if (_count == MostStreams)
            Refuse(fmt::format("it chains more than {} Ogg streams, and a sound may chain {} at most", MostStreams,
                               MostStreams));
        if (_stream && !_stream->HasEnded) RefuseBrokenChain();
        if (_stream && !_stream->HasHeaders()) RefuseDamaged();
        _stream.reset();
        _stream = std::make_unique<OneStream>(ogg_page_serialno(&page));
        ++_count;
        _positioned.push_back(false);
    }
    if (!_stream || _stream->HasEnded || ogg_page_serialno(&page) != _stream->Serial) RefuseBrokenChain();
    if (ogg_page_granulepos(&page) > 0) _positioned.back() = true;
    ogg_stream_pagein(&_stream->State, &page);
    if (ogg_page_eos(&page)) _stream->HasEnded = true;
}

void Streams::Check(const ogg_packet& packet) {
    _header = _stream->NextHeader();
    if (_header >= 0) ++_stream->Packets;
    CheckSize(packet.bytes, _header);
    if (_header == 0) {
        SoundHeaders own;
        VorbisHeaders::ReadIdentification(packet, own, _read);
        if (_count == 1) _headers = own;
        if (own.Channels != _headers.Channels || own.Rate != _headers.Rate)
            Refuse("it is not a sound that can be decoded (its streams differ in their rate or channels)");
    }
    if (_header == 1) VorbisHeaders::ReadComments(packet, _read);
    if (_header == 2) VorbisHeaders::ReadSetup(packet, _read);
}

SoundHeaders ReadHeaders(ByteSource& file) {
    Streams streams(file);
    for (ogg_packet packet; streams.Next(packet);) {
    }
    return streams.Headers();
}

std::unique_ptr<SoundStream> Open(std::unique_ptr<ByteSource> file, const std::string& path) {
    CheckIsOgg(*file, path);
    try {
        // The walk's packets are let go before the decoder puts its own together, so that a header is held only once.
        SoundHeaders headers;
        std::vector<bool> positioned;
        {
            Streams streams(*file);
            for (ogg_packet packet; streams.Next(packet);) {
            }
            headers = streams.Headers();
            positioned = streams.Positioned();
        }
        return std::make_unique<VorbisStream>(std::move(file), path, headers, std::move(positioned));
    } catch (const Refused& refused) {
        throw AssetError(path, refused.Reason);
    }
}

} // namespace Engine::OggVorbis
