#pragma once

#include "game/dungeon/economy/CurrencyContainerReference.h"

namespace Engine {
class Widget;
} // namespace Engine

namespace MyScript {

/// The three amounts: under the hero's bars in a run, and in the top bar of the menu.
struct CurrencyBar {
    Ref<Engine::Widget> Row;
    FlatMap<CurrencyType, Ref<CurrencyContainerReference>> Displays;

    static CurrencyBar Build(Node& parent);

    void ArrangeFor(GameState state) const;
};

} // namespace MyScript
