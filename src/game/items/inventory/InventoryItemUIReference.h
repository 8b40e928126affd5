#pragma once

#include "engine/scene/Pool.h"
#include "engine/ui/Controls.h"
#include "game/config/RewardTables.h"

namespace MyScript {

class IconRarityReference;
class UIOnHoldEvent;

/// A square that shows one item. What a tap and a hold do depends on what it was last filled with.
/// It comes out of the pool empty and unmarked.
class InventoryItemUIReference final : public Engine::Component {
public:
    /// Use `InventoryUI::InventoryItemTemplate()`, so that all slots share one shelf of the pool.
    static Engine::Prefab<InventoryItemUIReference> MakeTemplate();

    /// The slot is empty.
    bool IsAvailable() const { return _isAvailable; }
    void SetAvailable(bool isAvailable);

    /// An owned item: a tap equips or unequips it, and a hold opens its popup.
    void UpdateUI(InventoryItem& item);

    /// A reward: a hold opens its popup. One that names no item leaves the slot empty.
    void UpdateUI(const ItemRewardsStats::Stats& reward);

    /// A cell of the gallery: a tap or a hold opens its popup.
    void UpdateUI(const ItemBaseStatsSo& itemStatsSo);

    /// Only the icon and the level.
    void UpdateUI(const ItemBaseStatsSo& itemStatsSo, int level);

    Ref<Engine::Button> Button;
    Ref<Node> LevelObj;
    Ref<Engine::Text> LevelText;
    Ref<Node> EquippedObj;
    Ref<Node> SelectedObj;
    Ref<class IconRarityReference> IconRarityReference;

private:
    void Bind(std::function<void()> onTap, std::function<void()> onHold);

    Ref<UIOnHoldEvent> _hold;
    bool _isAvailable = true;
};

} // namespace MyScript
