#pragma once

#include "game/config/stats/FullIncrementStat.h"

namespace MyScript {

struct InventoryStatsSO {
    /// What a hero without a limit of its own can equip, by its level in the run.
    FullIncrementStat WeightStat;

    /// Carried and equipped items together.
    int MaxInventorySlot = 0;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
