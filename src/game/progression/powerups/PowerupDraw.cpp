/*
 * Turns a roll into a rarity, and a rarity into a random powerup that passes the caller's two
 * filters, stepping through the rarities until one has something to pick.
 */
#include "game/progression/powerups/PowerupDraw.h"

#include "engine/base/Random.h"
#include "game/core/GetManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript::PowerupDraw {
namespace {

// Bounds the search, which could otherwise swing for ever between an empty rarity that sends it up
// and a spent one above that sends it down.
constexpr int MaxSearches = 19;

std::vector<PowerupType> Select(const Filter& filter) {
    std::vector<PowerupType> types;
    for (const auto& [type, powerup] : PowerupManager::Instance().StatsSo.PowerupStats) {
        if (filter(type)) types.push_back(type);
    }
    return types;
}

} // namespace

RarityType GetRarity(float roll) {
    // Both ends of a range count, so a roll on a shared border goes to whichever range comes first
    // in the table.
    for (const auto& [rarity, range] : PowerupManager::Instance().StatsSo.PowerupRarityChances) {
        if (range.X <= roll && roll <= range.Y) return rarity;
    }
    return RarityType::Common;
}

RarityType GetRandomRarity() {
    return GetRarity(Engine::Random::Shared().Value() * 100.0f);
}

std::optional<PowerupType> GetRandomPowerup(RarityType rarity, const Filter& isCandidate, const Filter& isAcceptable) {
    for (int search = 0; search < MaxSearches; ++search) {
        auto types = Select([&](PowerupType type) {
            return PowerupManager::GetPowerupRarirtyType(type) == rarity && isCandidate(type);
        });
        // The direction is settled before `isAcceptable` thins the list. Afterwards an empty
        // rarity and a spent one would look the same.
        rarity = types.empty() ? GetManager::GetHigherRarity(rarity) : GetManager::GetLowerRarity(rarity);
        std::erase_if(types, std::not_fn(isAcceptable));
        if (!types.empty()) return Engine::Random::Shared().Pick(types);
    }

    const auto anyRarity = Select([&](PowerupType type) { return isCandidate(type) && isAcceptable(type); });
    if (anyRarity.empty()) return std::nullopt;
    return Engine::Random::Shared().Pick(anyRarity);
}

} // namespace MyScript::PowerupDraw
