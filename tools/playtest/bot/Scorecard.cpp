/*
 * Polls the game's statistics and managers into plain fields, and turns those into one line of
 * JSON. Update overwrites the running figures on each call, but finds deaths and beaten bosses by
 * comparing a state with what the call before saw. A state that comes and goes between two calls
 * is therefore not counted. The fields for first times are filled once and then keep their value,
 * with the elapsed time and the floor refreshed before they are used.
 */
#include "playtest/bot/Scorecard.h"

#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/progression/experience/ExperienceManager.h"

namespace Playtest {

using namespace MyScript;

namespace {

int Count(StatisticType type) {
    return Engine::TruncateToInt(DungeonRealtimeData::GetValue(type));
}

/// The statistic runs one past the last floor.
int CurrentFloor() {
    if (DifficultyManager::IsEndlessMode()) return EndlessGameMode::Floor();
    const auto floors = static_cast<int>(DungeonGameManager::Instance().DungeonFloorDataSos.size());
    // On a dungeon of 5 floors, a statistic of 6 reads as floor 5.
    return std::min(Count(StatisticType::HighestDungeonLevel), floors);
}

// `last` takes the new value on every call, so only the step from false to true counts. The states
// false, true, true, false, true give two hits, however long each true stretch lasts.
bool HasBecomeTrue(bool& last, bool now) {
    return !std::exchange(last, now) && now;
}

std::string_view WordFor(Outcome outcome) {
    if (outcome == Outcome::Cleared) return "cleared";
    if (outcome == Outcome::Died) return "died";
    return outcome == Outcome::Stuck ? "stuck" : "timeout";
}

template <class Number>
std::string WholeOrNull(std::optional<Number> number) {
    // Rounded, so a first level-up at 83.6 seconds prints as 84. An event that never came prints
    // as a bare null, without quotes.
    return number ? std::to_string(Engine::RoundToInt(*number)) : "null";
}

} // namespace

void Scorecard::Update(double secondsPassed) {
    using enum StatisticType;
    Seconds += secondsPassed;
    Floor = CurrentFloor();
    Rooms = Count(RoomCleared);
    Kills = Count(EnemyDefeated);
    Gold = Count(GoldCollected);
    Chests = Count(ChestCollected);
    DamageDealt = DungeonRealtimeData::GetValue(TotalDamageDealt);
    DamageTaken = DungeonRealtimeData::GetValue(TotalDamageTaken);
    Level = ExperienceManager::Instance().CurrentLevel();
    if (Level > 1 && !FirstLevelUpSecond) FirstLevelUpSecond = Seconds;

    if (HasBecomeTrue(_wasDead, DungeonRealtimeData::CompleteState() == DungeonCompleteState::Revive)) ++Deaths;
    if (Deaths > 0 && !FirstDeathFloor) FirstDeathFloor = Floor;
    if (!FirstShopBronze && ShopManager::IsOpen()) LookAtFirstShop();

    // Every second floor of the arena is a boss's.
    if (DifficultyManager::IsEndlessMode()) Bosses = (Floor - 1) / 2;
    if (HasBecomeTrue(_wasBossBeaten, DungeonGameManager::IsDungeonBossRoomCleared())) ++Bosses;
}

void Scorecard::LookAtFirstShop() {
    FirstShopBronze = Engine::TruncateToInt(CurrencyManager::GetCurrency(CurrencyType::Bronze));
    // The first row is compared with its own price. With no rows at all the field stays empty, and
    // prints as null.
    for (const auto& row : ShopManager::Instance().ShopItems())
        FirstShopCheapest = std::min(FirstShopCheapest.value_or(row->Price()), row->Price());
}

std::string Scorecard::ToJson(Outcome outcome, double wallSeconds) const {
    // Doubled braces are how fmt writes a literal one.
    return fmt::format(
        R"({{"outcome": "{}", "floor": {}, "rooms": {}, "kills": {}, "level": {}, "gold": {}, )"
        R"("chests": {}, "bosses": {}, "deaths": {}, "first_death_floor": {}, "first_level_up_second": {}, )"
        R"("first_shop_bronze": {}, "first_shop_cheapest": {}, "damage_dealt": {:.0f}, "damage_taken": {:.0f}, )"
        R"("game_seconds": {:.1f}, "wall_seconds": {:.2f}}})",
        WordFor(outcome), Floor, Rooms, Kills, Level, Gold, Chests, Bosses, Deaths, WholeOrNull(FirstDeathFloor),
        WholeOrNull(FirstLevelUpSecond), WholeOrNull(FirstShopBronze), WholeOrNull(FirstShopCheapest), DamageDealt,
        DamageTaken, Seconds, wallSeconds);
}

} // namespace Playtest
