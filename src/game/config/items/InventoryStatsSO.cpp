/*
 * Reads how much can be equipped and carried, and insists on at least one inventory slot.
 */
#include "game/config/items/InventoryStatsSO.h"

#include "engine/storage/Config.h"

namespace MyScript {

void InventoryStatsSO::Read(Engine::ConfigReader& in) {
    in.Required("WeightStat", WeightStat);
    in.Required("MaxInventorySlot", MaxInventorySlot);
    in.Check(MaxInventorySlot > 0, "MaxInventorySlot", "must be above 0");
}

} // namespace MyScript
