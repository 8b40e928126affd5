#pragma once

#include <cstdint>

#include <ogg/ogg.h>

#include "engine/audio/SoundHeaders.h"

namespace Engine {

/// The pages of an Ogg file in the order that they come, read a block at a time. Bytes that are not a page are passed
/// over, as a decoder passes over them.
class OggPages {
public:
    explicit OggPages(ByteSource& file);
    ~OggPages();
    OggPages(const OggPages&) = delete;
    OggPages& operator=(const OggPages&) = delete;

    /// The next page, which holds until the next call; false once the file has no more.
    bool Next(ogg_page& page);

private:
    ByteSource& _file;
    ogg_sync_state _sync{};
    std::uint64_t _place = 0;
};

} // namespace Engine
