/*
 * Answers how many items the hero owns and how much the equipped ones weigh, and keeps the weight
 * limit current. The count and the worn weight are worked out afresh from Inventory on each call,
 * while the limit is stored and replaced when the player's stats are ready or its level changes.
 */
#include "game/items/inventory/InventoryStats.h"

#include "engine/storage/Config.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/progression/experience/CharacterProgressionManager.h"

namespace MyScript {

// The limit is read from InventoryStatsSo, so that member must stay declared before
// _currentMaxEquippedWeight.
InventoryStats::InventoryStats()
    : InventoryStatsSo(Engine::LoadConfig<InventoryStatsSO>("config/items/inventory.json")),
      _currentMaxEquippedWeight(Engine::RoundToInt(InventoryStatsSo.WeightStat.GetStatValue(1))) {}

void InventoryStats::OnEnable() {
    using namespace Events;
    Listen<PlayerOnStatsInitialized>([] { UpdateCurrentMaxWeight(1); });
    Listen<PlayerExperienceLevelChanged>(
        [](const PlayerExperienceLevelChanged& change) { UpdateCurrentMaxWeight(change.Level); });
}

int InventoryStats::CurrentInventorySlot() {
    return static_cast<int>(Inventory::InventoryItems().size() + Inventory::EquippedItems().size());
}

int InventoryStats::GetCurrentEquippedWeight() {
    int weight = 0;
    for (const auto& item : Inventory::EquippedItems()) weight += item->Definition().Weight;
    return weight;
}

// The limit is stored before the event goes out, so listeners that read it back get the new one.
// The event carries the limit, not the worn weight.
void InventoryStats::SetCurrentMaxEquippedWeight(int weight) {
    Instance()._currentMaxEquippedWeight = weight;
    Events::InventoryCurrentEquippedWeightChanged::Trigger(weight);
}

void InventoryStats::UpdateCurrentMaxWeight(int level) {
    const Player* player = GetManager::Player();
    if (!player || !player->PlayerStatsSo) return;

    const PlayerStatsSo& hero = *player->PlayerStatsSo;
    const FullIncrementStat& stat =
        hero.Inventory.UseDefaultWeight ? Instance().InventoryStatsSo.WeightStat : hero.Inventory.WeightStat;
    int limit = Engine::RoundToInt(stat.GetStatValue(level));
    // Each reached row is scaled by the current level, not by the level that unlocked it. At level
    // 3, a stat of 50 and one row of base 5 and 2 per level give 50 + 5 + 3 * 2 = 61.
    for (const auto& row : CharacterProgressionManager::GetReachedLevels(hero.Type))
        limit += row.Weight.BaseWeight + level * row.Weight.WeightPerLevel;
    SetCurrentMaxEquippedWeight(limit);
}

} // namespace MyScript
