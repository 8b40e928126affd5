#pragma once

#include "engine/scene/Component.h"
#include "game/config/items/InventoryStatsSO.h"

namespace MyScript {

/// The inventory's two limits: how many items the hero can own, and how much weight it can equip.
/// A limit that falls takes nothing away; it only refuses what comes later.
class InventoryStats final : public Engine::Singleton<InventoryStats> {
public:
    InventoryStats();

    static int CurrentInventorySlot();
    static int CurrentMaxInventorySlot() { return Instance().InventoryStatsSo.MaxInventorySlot; }

    static int GetCurrentEquippedWeight();
    static int CurrentMaxEquippedWeight() { return Instance()._currentMaxEquippedWeight; }
    static void SetCurrentMaxEquippedWeight(int weight);

    InventoryStatsSO InventoryStatsSo;

private:
    void OnEnable() override;

    static void UpdateCurrentMaxWeight(int level);

    int _currentMaxEquippedWeight;
};

} // namespace MyScript
