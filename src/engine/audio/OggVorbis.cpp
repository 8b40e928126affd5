#include "engine/audio/OggVorbis.h"

#include <memory>

#include <fmt/format.h>
#include <ogg/ogg.h>

#include "engine/audio/OggPages.h"
#include "engine/audio/SoundKinds.h"
#include "engine/audio/SoundReading.h"
#include "engine/audio/VorbisHeaders.h"

namespace Engine::OggVorbis {
namespace {

using namespace SoundReading;
using VorbisHeaders::BookTotals;

/// Each stream of a chained Ogg file has headers of its own, which a decoder reads and keeps for every stream when it
/// opens the file, a level deeper on the stack for each.
constexpr int MostStreams = 16;

/// A decoder holds a header packet whole, however many pages it spans. The encoder's largest is 11 KB.
constexpr std::int64_t MostHeaderBytes = 64 << 10;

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

    void Take(ogg_page& page, SoundHeaders& headers, BookTotals& totals) {
        if (ogg_stream_pagein(&_state, &page) != 0) return;
        ogg_packet packet;
        while (!HasHeaders()) {
            const int found = ogg_stream_packetout(&_state, &packet);
            if (found == 0) break;
            if (found < 0) RefuseDamaged();
            CheckSize(packet.bytes);
            if (_headers == 0) VorbisHeaders::ReadIdentification(packet, headers);
            if (_headers == 1) VorbisHeaders::ReadComments(packet);
            if (_headers == 2) VorbisHeaders::ReadSetup(packet, totals);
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
    static void CheckSize(std::int64_t bytes) {
        if (bytes > MostHeaderBytes)
            Refuse(fmt::format("a header of its holds more than {} bytes, and a header may hold {} at most",
                               MostHeaderBytes, MostHeaderBytes));
    }

    int _serial;
    ogg_stream_state _state{};
    int _headers = 0;
    bool _hasEnded = false;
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
    BookTotals totals;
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
        if (!stream->HasHeaders()) stream->Take(page, headers, totals);
        if (ogg_page_eos(&page)) stream->End();
    }
    if (!stream || !stream->HasHeaders()) RefuseDamaged();
    return headers;
}

} // namespace Engine::OggVorbis
