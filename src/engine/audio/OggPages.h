#pragma once

#include <cstdint>
#include <vector>

#include <ogg/ogg.h>

#include "engine/audio/SoundHeaders.h"

namespace Engine {

/// The pages of an Ogg file in the order that they come, read a block at a time. Bytes that are not a page are passed
/// over, as a decoder passes over them, but never at more cost than the file's size: a page is found by its first four
/// bytes and proved by the check over all of it, so bytes made to look like the start of a page again and again would
/// each have the whole of what they claim checked. Once the pages that proved false have cost more bytes than the file
/// holds, the rest of it is taken as bytes that are not pages.
class OggPages {
public:
    explicit OggPages(ByteSource& file);

    /// The next page, which holds until the next call; false once the file has no more.
    bool Next(ogg_page& page);

    /// The bytes looked at so far: each that was passed over, and each of every page that was checked.
    std::uint64_t Examined() const { return _examined; }

private:
    bool Holds(std::size_t count);
    void PassOver();
    bool IsPage(std::size_t header, std::size_t body);

    ByteSource& _file;
    std::vector<unsigned char> _bytes;
    /// Where the bytes not yet taken begin and end in `_bytes`, and where in the file `_bytes` ends.
    std::size_t _start = 0;
    std::size_t _end = 0;
    std::uint64_t _place = 0;
    bool _isRead = false;
    bool _isOver = false;
    std::uint64_t _examined = 0;
    std::uint64_t _falseBytes = 0;
};

} // namespace Engine
