#pragma once

#include "game/dungeon/TestDungeon.h"

namespace MyScript {

/// A game that is walked with the stick and worked by taps. Only its fights are cut short.
class PlayedGame : public TestDungeon {
public:
    /// Throws `Failure` if the hero does not get there.
    void WalkTo(Vec2 goal, float within = 1.0f);

    /// Up to its middle, or until it starts a fight or ends the floor.
    void GoInto(const DungeonRoomManager& room);

    /// Walks up to the room's chest or merchant, and taps it.
    void Visit(const DungeonRoomManager& room);

    /// Kills every wave for its full reward, and takes the first card of every offer that this brings.
    void Fight();
    void FightUntilOffer();
    void PickPowerup();
    void Die();

    /// Any find may bring one, by being too heavy to put on.
    void CloseErrors();

    void TeleportTo(const DungeonRoomManager& room);

    /// Unfolds the menu buttons if need be, and taps one.
    void TapMenu(std::string_view button);
    void LeaveRun();

private:
    void WalkUntil(Vec2 goal, const std::function<bool()>& hasArrived);
};

} // namespace MyScript
