/*
 * Asks TimeManager for a hold on enable, unless it is limited to fights and there is none, and
 * releases on disable.
 */
#include "game/core/time/TimeStop.h"

#include "game/core/time/TimeManager.h"
#include "game/dungeon/DungeonGameManager.h"

namespace MyScript {

void TimeStop::OnEnable() {
    if (!IsOnlyInFight || !DungeonGameManager::IsOutOfCombat()) TimeManager::Hold(*this);
}

void TimeStop::OnDisable() {
    TimeManager::Release(*this);
}

} // namespace MyScript
