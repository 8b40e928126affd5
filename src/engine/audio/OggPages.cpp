#include "engine/audio/OggPages.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace Engine {
namespace {

/// A page's header is 27 bytes and then a byte for each of its segments, and each segment is at most 255 bytes.
constexpr std::size_t FixedHeader = 27;
constexpr std::size_t LongestPage = FixedHeader + 255 + 255 * 255;
constexpr std::size_t ReadBytes = 1 << 16;

constexpr std::size_t Segments = 26;
constexpr std::size_t Sum = 22;

} // namespace

OggPages::OggPages(ByteSource& file) : _file(file), _bytes(LongestPage + ReadBytes) {}

bool OggPages::Next(ogg_page& page) {
    while (!_isOver && Holds(FixedHeader)) {
        const unsigned char* at = _bytes.data() + _start;
        // Only the first version of the format is known.
        if (std::memcmp(at, "OggS", 4) != 0 || at[4] != 0) {
            PassOver();
            continue;
        }
        const std::size_t header = FixedHeader + at[Segments];
        std::size_t body = 0;
        if (Holds(header)) {
            at = _bytes.data() + _start;
            for (std::size_t segment = 0; segment < at[Segments]; ++segment) body += at[FixedHeader + segment];
        }
        if (!Holds(header + body) || !IsPage(header, body)) {
            if (!_isOver) PassOver();
            continue;
        }
        unsigned char* start = _bytes.data() + _start;
        page = {start, static_cast<long>(header), start + header, static_cast<long>(body)};
        _start += header + body;
        return true;
    }
    return false;
}

/// Whether the bytes not yet taken hold this many, reading more as they are needed. Bytes are read into the room after
/// those held, which are first moved to the front; at most a page is held, so a block is read for each move.
bool OggPages::Holds(std::size_t count) {
    if (_end - _start >= count) return true;
    if (_isRead) return false;
    std::memmove(_bytes.data(), _bytes.data() + _start, _end - _start);
    _end -= _start;
    _start = 0;
    while (_end < count && !_isRead) {
        const std::size_t read = _file.Read(_place, std::span(_bytes).subspan(_end));
        _place += read;
        _end += read;
        _isRead = read == 0;
    }
    return _end >= count;
}

/// Steps past the first byte not yet taken, to the next that could begin a page.
void OggPages::PassOver() {
    const auto* next =
        static_cast<const unsigned char*>(std::memchr(_bytes.data() + _start + 1, 'O', _end - _start - 1));
    const std::size_t to = next ? static_cast<std::size_t>(next - _bytes.data()) : _end;
    _examined += to - _start;
    _start = to;
}

/// Whether the check of the page that the bytes claim to be agrees with the one that it holds.
bool OggPages::IsPage(std::size_t header, std::size_t body) {
    unsigned char* start = _bytes.data() + _start;
    unsigned char claimed[4];
    std::memcpy(claimed, start + Sum, sizeof claimed);
    ogg_page page{start, static_cast<long>(header), start + header, static_cast<long>(body)};
    ogg_page_checksum_set(&page);
    const bool isPage = std::memcmp(claimed, start + Sum, sizeof claimed) == 0;
    std::memcpy(start + Sum, claimed, sizeof claimed);
    _examined += header + body;
    if (!isPage) _falseBytes += header + body;
    _isOver = _falseBytes > _file.Size();
    return isPage;
}

} // namespace Engine
