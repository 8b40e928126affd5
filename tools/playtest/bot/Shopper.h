#pragma once

#include "playtest/bot/Thumbs.h"

namespace Playtest {

/// Works the inventory and the shop. Each call makes one gesture, and says whether there was one to make.
class Shopper {
public:
    explicit Shopper(Thumbs& thumbs) : _thumbs(thumbs) {}

    /// Changes into the best that the hero owns, opening the inventory if need be.
    bool Dress();

    /// While the shop is open: sells to make room, buys what betters the outfit, and re-rolls with what is left over.
    bool Trade();

    void OpenInventory();

private:
    bool Sell();
    bool Buy();
    bool ReRoll();

    Thumbs& _thumbs;
};

} // namespace Playtest
