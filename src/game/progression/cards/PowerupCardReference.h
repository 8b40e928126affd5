#pragma once

#include "engine/ui/Controls.h"
#include "game/core/ui/FocusImageReference.h"
#include "game/core/ui/IconRarityReference.h"
#include "game/core/ui/UIFlashImage.h"
#include "game/core/ui/UIOnHoldEvent.h"

namespace MyScript {

/// A card's copies against those that its next level takes.
struct CardCopiesBar {
    Ref<Engine::Bar> QuantitySlider;
    Ref<Engine::Text> QuantityText;

    static CardCopiesBar Build(Node& parent, float height);
    void Show(PowerupType type) const;
};

/// A card's tile in the collection. A tap equips it or takes it off, and a long press opens it.
class PowerupCardReference final : public UIOnHoldEvent {
public:
    static PowerupCardReference& Build(Node& parent, PowerupType type);

    void UpdateUI() const;

    Ref<Engine::Button> Button;
    Ref<Engine::Text> LevelText;
    CardCopiesBar Copies;

    /// Over a card that the player does not own.
    Ref<Engine::Widget> DisableUIObj;
    Ref<FocusImageReference> ActiveObj;

private:
    PowerupType _type{};
};

/// A card in a slot, or one that has just been bought. A long press opens it.
class ActivePowerupCardReference final : public UIOnHoldEvent {
public:
    static constexpr Vec2 BoughtSize{156.0f, 184.0f};

    static void BuildEquipped(Node& node);
    static void BuildBought(Node& node);

    /// A tap takes it off.
    void ShowEquipped(PowerupType type);
    void ShowBought(PowerupType type, int count);

    Ref<Engine::Button> Button;
    Ref<IconRarityReference> IconImage;
    Ref<Engine::Text> TitleTextLocalize;

    // Only a bought one has these.
    Ref<Engine::Text> QuantityText;
    Ref<class UIFlashImage> UIFlashImage;

private:
    void Show(PowerupType type);
};

} // namespace MyScript
