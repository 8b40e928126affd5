#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundHeaders.h"

/// What the readers of each format share: how a file is refused, the bounds that every format keeps, and reading a
/// file a block at a time.
namespace Engine::SoundReading {

// Each bound below is chosen from what the encoder makes at every quality, from mono to 8 channels and from 8 to
// 192 kHz, with room to spare; docs/architecture.md gives the figures.

/// The rates that an output plays. An effect is converted whole, in room that grows with its own rate.
constexpr long LowestRate = 8000;
constexpr long HighestRate = 192000;

constexpr int MostChannels = 8;

/// Thrown within the reader with the reason that the file is refused.
struct Refused {
    std::string Reason;
};

[[noreturn]] void Refuse(std::string reason);
[[noreturn]] void RefuseDamaged();

std::string_view RuleOf(SoundType type);
void CheckRate(long rate);
void CheckChannels(long channels);
std::uint32_t LittleEndian(std::span<const unsigned char> bytes);

/// Reads a file a block at a time, so that walking many small chunks does not ask for bytes many times.
class BlockReader {
public:
    explicit BlockReader(ByteSource& file) : _file(file) {}

    std::uint64_t Size() const { return _file.Size(); }

    /// False where the file ends before the bytes do.
    bool Read(std::uint64_t place, std::span<unsigned char> bytes);

    /// As many of the first bytes as the file holds, up to `count`.
    std::string Start(std::size_t count);

private:
    ByteSource& _file;
    std::vector<unsigned char> _block = std::vector<unsigned char>(std::size_t{1} << 16);
    std::uint64_t _start = 0;
    std::size_t _filled = 0;
};

} // namespace Engine::SoundReading
