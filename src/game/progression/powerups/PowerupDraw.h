#pragma once

#include <functional>
#include <optional>

#include "game/config/Forward.h"

/// Draws powerups by rarity, for offers and for card packs.
namespace MyScript::PowerupDraw {

using Filter = std::function<bool(PowerupType)>;

/// The rarity of a roll from 0 to 100. One that falls into no range is `Common`.
RarityType GetRarity(float roll);
RarityType GetRandomRarity();

/// A rarity without candidates sends the search up, and one whose candidates are all unacceptable sends it down.
/// If that leads nowhere, any rarity will do. Absent only when no candidate at all is acceptable.
std::optional<PowerupType> GetRandomPowerup(RarityType rarity, const Filter& isCandidate, const Filter& isAcceptable);

} // namespace MyScript::PowerupDraw
