#pragma once

#include "engine/scene/Pool.h"
#include "engine/ui/Controls.h"
#include "game/config/RewardTables.h"
#include "game/core/ui/UIOnHoldEvent.h"

namespace MyScript {

class IconRarityReference;

/// A square that shows one item. What a tap and a hold do depends on what it was last filled with.
/// Filling or emptying it also clears whatever its last use left behind.
class InventoryItemUIReference final : public UIOnHoldEvent {
public:
    /// Use `InventoryUI::InventoryItemTemplate()`, so that all slots share one shelf of the pool.
    static Engine::Prefab<InventoryItemUIReference> MakeTemplate();

    void Clear();

    /// An owned item: a tap equips or unequips it, and a hold opens its popup.
    void UpdateUI(InventoryItem& item);

    /// A reward: a hold opens its popup. One that names no item leaves the slot empty.
    void UpdateUI(const ItemRewardsStats::Stats& reward);

    /// A cell of the gallery: a tap or a hold opens its popup.
    void UpdateUI(const ItemBaseStatsSo& itemStatsSo);

    Ref<Engine::Button> Button;
    Ref<Node> LevelObj;
    Ref<Engine::Text> LevelText;
    Ref<Node> EquippedObj;
    Ref<Node> SelectedObj;
    Ref<class IconRarityReference> IconRarityReference;

private:
    void Fill(const ItemBaseStatsSo& itemStatsSo, int level, std::function<void()> onTap, std::function<void()> onHold);

    std::function<void()> _onTap;
};

} // namespace MyScript
