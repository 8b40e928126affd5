#pragma once

#include <optional>
#include <string>

namespace Playtest {

enum class Outcome { Playing, Cleared, Died, Stuck };

/// How a run has gone, from watching it. Times are in seconds as the player lives them, panels included.
struct Scorecard {
    /// In the endless mode, the arena's floor.
    int Floor = 1;
    int Rooms = 0;
    int Kills = 0;
    int Level = 1;
    int Gold = 0;
    int Chests = 0;
    int Bosses = 0;
    int Deaths = 0;
    float DamageDealt = 0.0f;
    float DamageTaken = 0.0f;
    double Seconds = 0.0;
    std::optional<double> FirstLevelUpSecond;

    /// The floor of the first death, which is where a player without revives would have ended.
    std::optional<int> FirstDeathFloor;

    /// The purse, and the cheapest price in stock, when the merchant's panel first opened.
    std::optional<int> FirstShopBronze;
    std::optional<int> FirstShopCheapest;

    void Update(double secondsPassed);

    /// One line. A run that is still being played has timed out.
    std::string ToJson(Outcome outcome, double wallSeconds) const;

private:
    void LookAtFirstShop();

    bool _wasDead = false;
    bool _wasBossBeaten = false;
};

} // namespace Playtest
