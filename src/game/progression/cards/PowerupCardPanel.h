#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class CurrencyRewardContainerReference;
class StatContainerReference;
class TextLocalizeImageTextButton;

/// The menu's step for cards: the collection, the slots and the shop. It fills its parent, and starts hidden.
struct PowerupCardPanel {
    Ref<Engine::Widget> PowerupCardPanelObj;
    Ref<Engine::Widget> PowerupCardContent;
    Ref<Engine::Button> PowerupCardInfoButtonReference;
    Ref<CurrencyRewardContainerReference> PowerupCardCurrencyContainerReference;

    Ref<StatContainerReference> ActiveCardTextReference;
    Ref<Engine::Widget> ActivePowerupCardContent;
    Ref<TextLocalizeImageTextButton> IncreaseActiveCardQuantityButtonReference;
    Ref<TextLocalizeImageTextButton> Get1CardButtonReference;
    Ref<TextLocalizeImageTextButton> Get10CardsButtonReference;

    static PowerupCardPanel Build(Node& parent);

    /// The outline of a slot with no card in it.
    static void BuildEmptySlot(Node& node);
};

/// The window that shows what a purchase brought. It starts hidden.
struct PowerupCardGetPanel {
    Ref<Engine::Widget> PowerupCardGetObj;
    Ref<Engine::Widget> PowerupCardGetContent;
    Ref<Engine::Button> CloseButton;
    Ref<Engine::Button> DimmedButton;

    static PowerupCardGetPanel Build(Node& parent);

    /// Sizes the window for all the cards at once, so that it stands still while they appear.
    void MakeRoomFor(std::size_t cardCount) const;
};

} // namespace MyScript
