#pragma once

#include <cstdint>

#include <ogg/ogg.h>

#include "engine/audio/SoundHeaders.h"

/// The three headers that begin each stream of Ogg Vorbis, read field by field as a decoder reads them, and refused by
/// the reasons of `SoundReading` where a field would take a decoder past its room.
namespace Engine::VorbisHeaders {

/// What the codebooks of all the streams of a file add up to.
struct BookTotals {
    std::uint64_t Entries = 0;
    std::uint64_t Unpacked = 0;
    std::uint64_t LookupValues = 0;
};

/// The version, channels, rate, three bit rates, the two sizes of block and the end. The first stream's channels and
/// rate are the file's.
void ReadIdentification(const ogg_packet& packet, SoundHeaders& headers);

/// The encoder's name, then the comments, each a length and its text.
void ReadComments(const ogg_packet& packet);

/// The codebooks come first in the setup, and they are all that a decoder sizes by what the file says.
void ReadSetup(const ogg_packet& packet, BookTotals& totals);

} // namespace Engine::VorbisHeaders
