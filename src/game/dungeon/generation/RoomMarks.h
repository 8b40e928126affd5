#pragma once

#include <string_view>

/// What the characters on the floor of a room's map stand for.
namespace MyScript::RoomMarks {

/// The first spawn point, where the hero arrives, and the others.
inline constexpr std::string_view Arrival = "@";
inline constexpr std::string_view Spawn = "s";

inline constexpr std::string_view Pillar = "I";
inline constexpr std::string_view Prop = "o";
inline constexpr std::string_view Obelisk = "O";
inline constexpr std::string_view Merchant = "M";
inline constexpr std::string_view Stairs = "X";

/// Marks that touch make one trap: a bed of spikes, or the rail of one saw.
inline constexpr std::string_view Spikes = "^";
inline constexpr std::string_view Rails = "=|";

/// The hole is in the wall north of the mark.
inline constexpr std::string_view ProjectileHole = "v";

inline constexpr std::string_view Obstacles = "IoOM";
inline constexpr std::string_view SpawnPoints = "@s";
inline constexpr std::string_view All = ".@sIoOMX^=|v";

} // namespace MyScript::RoomMarks
