#include "engine/audio/OggPages.h"

#include <span>

namespace Engine {

OggPages::OggPages(ByteSource& file) : _file(file) {
    ogg_sync_init(&_sync);
}

OggPages::~OggPages() {
    ogg_sync_clear(&_sync);
}

bool OggPages::Next(ogg_page& page) {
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

} // namespace Engine
