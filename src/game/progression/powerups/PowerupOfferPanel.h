#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The level-up's choice of cards, over the dimmed dungeon. It starts hidden.
struct PowerupOfferPanel {
    Ref<Engine::Widget> Obj;
    Ref<Engine::Widget> Title;
    Ref<Engine::Widget> Content;
    Ref<Engine::Button> ReRollButton;

    static PowerupOfferPanel Build(Node& parent);

    /// The cards share the row equally. A large hand stands closer together, and its cards are narrower.
    void MakeRoomFor(std::size_t cardCount) const;
};

} // namespace MyScript
