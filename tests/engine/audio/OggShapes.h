#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundHeaders.h"
#include "engine/audio/UnfitSounds.h"

/// Ogg files changed page by page, as damage, other writers or a hand that means harm leave them.
namespace Engine {

/// The bytes, and how far into them the reader has asked for.
class WatchedBytes final : public ByteSource {
public:
    explicit WatchedBytes(std::string_view bytes) : _bytes(bytes) {}

    std::uint64_t Size() const override { return _bytes.Size(); }
    std::size_t Read(std::uint64_t place, std::span<unsigned char> bytes) override {
        const std::size_t read = _bytes.Read(place, bytes);
        Furthest = std::max(Furthest, place + read);
        return read;
    }

    std::uint64_t Furthest = 0;

private:
    HeldBytes _bytes;
};

/// Where each page begins, in a file that is pages and nothing else.
inline std::vector<std::size_t> PagePlaces(std::string_view bytes) {
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < bytes.size();) {
        places.push_back(at);
        const auto [header, body] = PageSizes(bytes, at);
        at += header + body;
    }
    return places;
}

/// The file without one of its pages.
inline std::string WithoutPage(std::string bytes, std::size_t page) {
    const std::size_t at = PagePlaces(bytes)[page];
    const auto [header, body] = PageSizes(bytes, at);
    return bytes.erase(at, header + body);
}

/// The file with every page giving this position, as a writer that keeps none might leave it.
inline std::string WithPositions(std::string bytes, std::int64_t position) {
    for (const std::size_t at : PagePlaces(bytes)) {
        WriteLittleEndian(bytes, at + 6, static_cast<std::uint64_t>(position), 8);
        Reseal(bytes, at);
    }
    return bytes;
}

/// Bytes that begin a page every 32 bytes, each claiming some 55 KB, none of them a page: each is checked in vain.
inline std::string FalsePages(std::size_t count) {
    const std::string unit = std::string("OggS", 5) + std::string(27, '\xff');
    std::string bytes;
    bytes.reserve(count + unit.size());
    while (bytes.size() < count) bytes += unit;
    bytes.resize(count);
    return bytes;
}

} // namespace Engine
