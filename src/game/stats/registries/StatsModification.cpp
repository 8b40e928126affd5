/*
 * Empties the ledger of each stat family on `GameManagerResetGame`; totals that were not zero tell
 * their listeners.
 */
#include "game/stats/registries/StatsModification.h"

#include "game/core/events/FlowEvents.h"

namespace MyScript {

void StatsModification::OnEnable() {
    Listen<Events::GameManagerResetGame>(
        [this] { std::apply([](auto&... family) { (family.Reset(), ...); }, _families); });
}

} // namespace MyScript
