#include "engine/audio/OtherKinds.h"

#include <algorithm>
#include <iterator>

namespace Engine::OtherKinds {
namespace {

bool Holds(std::string_view bytes, std::size_t place, std::string_view part) {
    return place <= bytes.size() && bytes.substr(place).starts_with(part);
}

/// An MPEG audio frame begins with 11 set bits, then a version and a layer that are not the reserved ones.
bool IsMpegFrame(std::string_view start) {
    if (start.size() < 3) return false;
    const auto first = static_cast<unsigned char>(start[0]);
    const auto second = static_cast<unsigned char>(start[1]);
    const auto third = static_cast<unsigned char>(start[2]);
    return first == 0xff && (second & 0xe0) == 0xe0 && (second & 0x18) != 0x08 && (second & 0x06) != 0 &&
           (third & 0xf0) != 0xf0;
}

/// A tracker module of the oldest kind names its layout after its 31 instruments and its order of patterns.
bool IsModule(std::string_view start) {
    constexpr std::string_view Tags[] = {"M.K.", "M!K!", "M&K!", "FLT4", "FLT8", "OKTA", "OCTA", "CD81", "CD61"};
    if (start.size() < 1084) return false;
    const std::string_view tag = start.substr(1080, 4);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return std::ranges::find(Tags, tag) != std::end(Tags) || (isDigit(tag[0]) && tag.substr(1) == "CHN") ||
           (isDigit(tag[0]) && isDigit(tag[1]) && (tag.substr(2) == "CH" || tag.substr(2) == "CN"));
}

} // namespace

std::string_view KindOf(std::string_view start) {
    if (Holds(start, 0, "OggS")) return "Ogg";
    if (Holds(start, 0, "RIFF") && Holds(start, 8, "WAVE")) return "a WAV";
    if (Holds(start, 0, "MThd") || (Holds(start, 0, "RIFF") && Holds(start, 8, "RMID"))) return "MIDI";
    if (Holds(start, 0, "fLaC")) return "FLAC";
    if (Holds(start, 0, "ID3") || IsMpegFrame(start)) return "MP3";
    if (Holds(start, 0, "FORM") && (Holds(start, 8, "AIFF") || Holds(start, 8, "AIFC"))) return "AIFF";
    if (Holds(start, 0, "Extended Module: ") || Holds(start, 44, "SCRM") || Holds(start, 0, "IMPM") || IsModule(start))
        return "a tracker module";
    return {};
}

std::string_view CodecOf(std::string_view packet) {
    if (packet.starts_with("\x01vorbis")) return "Ogg Vorbis";
    if (packet.starts_with("OpusHead")) return "Opus";
    if (packet.starts_with("\x7f"
                           "FLAC"))
        return "FLAC";
    if (packet.starts_with("Speex   ")) return "Speex";
    return "Ogg of another codec than Vorbis";
}

std::string_view FirstCodecOf(std::string_view start) {
    // A page's header is 27 bytes and then the lengths of its segments, and a packet ends at a segment shorter than
    // 255 bytes.
    constexpr std::size_t HeaderBytes = 27;
    if (start.size() < HeaderBytes) return CodecOf({});
    const std::size_t segments = static_cast<unsigned char>(start[HeaderBytes - 1]);
    const std::string_view lengths = start.substr(HeaderBytes, segments);
    std::size_t packet = 0;
    for (const char length : lengths) {
        packet += static_cast<unsigned char>(length);
        if (static_cast<unsigned char>(length) < 255) break;
    }
    const std::string_view body = start.substr(std::min(start.size(), HeaderBytes + segments));
    return CodecOf(body.substr(0, packet));
}

} // namespace Engine::OtherKinds
