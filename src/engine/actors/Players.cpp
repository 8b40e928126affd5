/*
 * Keeps the list of players and finds the closest living one.
 */
#include "engine/actors/Players.h"

namespace Engine {

void Players::Add(Character& player) {
    // Removing first prevents duplicates, and moves a player that was already listed to the end.
    Remove(player);
    _players.emplace_back(player);
}

void Players::Remove(const Character& player) {
    // Also clears out references whose character is gone.
    std::erase_if(_players, [&](const Character* listed) { return !listed || listed == &player; });
}

Character* Players::NearestAlive(Vec2 position) const {
    Character* nearest = nullptr;
    float least = Infinity;
    for (Character* player : _players) {
        if (!player || !player->IsActive() || player->Condition() == CharacterCondition::Dead) continue;
        // Squared distances order the same way as real ones. On a tie, the player listed earlier
        // wins.
        if (const float distance = DistanceSquared(position, player->GetNode().Position()); distance < least) {
            least = distance;
            nearest = player;
        }
    }
    return nearest;
}

} // namespace Engine
