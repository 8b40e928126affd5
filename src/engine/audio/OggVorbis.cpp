#include "engine/audio/OggVorbis.h"

#include <memory>
#include <span>

#include <fmt/format.h>
#include <ogg/ogg.h>

#include "engine/audio/SoundKinds.h"
#include "engine/audio/SoundReading.h"
#include "engine/audio/VorbisHeaders.h"

namespace Engine::OggVorbis {
namespace {

using namespace SoundReading;

/// Each stream of a chained Ogg file has headers of its own, which a decoder reads and keeps for every stream when it
/// opens the file, a level deeper on the stack for each.
constexpr int MostStreams = 16;

/// One stream of an Ogg file, whose pages are put together into packets as a decoder puts them together, until its
/// three headers are read. The bytes of a packet that is not yet whole are counted as they come.
class VorbisStream {
public:
    explicit VorbisStream(int serial) : _serial(serial) { ogg_stream_init(&_state, serial); }
    ~VorbisStream() { ogg_stream_clear(&_state); }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int Serial() const { return _serial; }
    bool HasHeaders() const { return _headers == 3; }
    bool HasEnded() const { return _hasEnded; }
    void End() { _hasEnded = true; }

    void Take(ogg_page& page, SoundHeaders& headers) {
        if (ogg_stream_pagein(&_state, &page) != 0) return;
        ogg_packet packet;
        while (!HasHeaders()) {
            const int found = ogg_stream_packetout(&_state, &packet);
            if (found == 0) break;
            if (found < 0) RefuseDamaged();
            CheckSize(packet.bytes);
            if (_headers == 0) VorbisHeaders::ReadIdentification(packet, headers, _read);
            if (_headers == 1) VorbisHeaders::ReadComments(packet, _read);
            if (_headers == 2) VorbisHeaders::ReadSetup(packet, _read);
            ++_headers;
        }
        if (HasHeaders()) {
            // The pages of sound that follow are the decoder's alone.
            ogg_stream_reset(&_state);
        } else {
            CheckSize(_state.body_fill - _state.body_returned);
        }
    }

private:
    /// A decoder holds a header packet whole, however many pages it spans.
    void CheckSize(std::int64_t bytes) const {
        const std::int64_t most = VorbisHeaders::MostBytes(_headers);
        const std::string_view name = VorbisHeaders::NameOf(_headers);
        if (bytes > most)
            Refuse(fmt::format("its {} header holds more than {} bytes, and a {} header may hold {} at most", name,
                               most, name, most));
    }

    int _serial;
    ogg_stream_state _state{};
    int _headers = 0;
    VorbisHeaders::Stream _read;
    bool _hasEnded = false;
};

/// The pages of an Ogg file, read a block at a time. Bytes that are not a page are passed over, as a decoder passes
/// over them.
class OggPages {
public:
    explicit OggPages(ByteSource& file) : _file(file) { ogg_sync_init(&_sync); }
    ~OggPages() { ogg_sync_clear(&_sync); }
    OggPages(const OggPages&) = delete;
    OggPages& operator=(const OggPages&) = delete;

    bool Next(ogg_page& page) {
        constexpr long ReadBytes = 1 << 16;
        for (;;) {
            const long found = ogg_sync_pageseek(&_sync, &page);
            if (found > 0) return true;
            if (found < 0) continue;
            char* buffer = ogg_sync_buffer(&_sync, ReadBytes);
            const std::size_t read =
                buffer ? _file.Read(_place, std::span(reinterpret_cast<unsigned char*>(buffer), ReadBytes)) : 0;
            if (read == 0) return false;
            _place += read;
            ogg_sync_wrote(&_sync, static_cast<long>(read));
        }
    }

private:
    ByteSource& _file;
    ogg_sync_state _sync{};
    std::uint64_t _place = 0;
};

/// A chained file holds its streams one after another, each whole before the next begins, as the encoder writes them.
/// libvorbisfile takes the room for the headers of each stream that it finds when it opens a file, and keeps it when
/// it then fails on a page of a stream that never began, or on a stream that the next one cut short.
[[noreturn]] void RefuseBrokenChain() {
    Refuse("it is not a sound that can be decoded (a stream is damaged)");
}

} // namespace

SoundHeaders ReadHeaders(ByteSource& file) {
    SoundHeaders headers;
    std::unique_ptr<VorbisStream> stream;
    int streams = 0;
    OggPages pages(file);
    for (ogg_page page; pages.Next(page);) {
        if (ogg_page_bos(&page)) {
            const std::string_view codec = SoundKinds::CodecOf(
                std::string_view(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len)));
            if (codec != "Ogg Vorbis") Refuse(fmt::format("it is {}, and {}", codec, RuleOf(SoundType::Vorbis)));
            if (streams == MostStreams)
                Refuse(fmt::format("it chains more than {} Ogg streams, and a sound may chain {} at most", MostStreams,
                                   MostStreams));
            if (stream && !stream->HasEnded()) RefuseBrokenChain();
            if (stream && !stream->HasHeaders()) RefuseDamaged();
            stream = std::make_unique<VorbisStream>(ogg_page_serialno(&page));
            ++streams;
        }
        if (!stream || stream->HasEnded() || ogg_page_serialno(&page) != stream->Serial()) RefuseBrokenChain();
        if (!stream->HasHeaders()) stream->Take(page, headers);
        if (ogg_page_eos(&page)) stream->End();
    }
    if (!stream || !stream->HasHeaders()) RefuseDamaged();
    return headers;
}

} // namespace Engine::OggVorbis
