#pragma once

#include <vector>

#include "game/config/Forward.h"

/// What the bot thinks things are worth. It knows the game roughly, as a player does after a few runs.
namespace Playtest::Taste {

/// From 0, for one that would do harm, to about 10.
float WorthOf(MyScript::PowerupType powerup);

/// An item that the hero owns or could buy.
struct Gear {
    const MyScript::ItemBaseStatsSo* Definition = nullptr;
    int Level = 1;

    /// Null for one in the shop.
    const MyScript::InventoryItem* Owned = nullptr;
};

/// 0 for what the hero may not use.
float WorthOf(const Gear& gear);
float WorthOf(const std::vector<Gear>& outfit);

/// What to wear of these, within the weight limit. Of two that are equally good, the earlier.
std::vector<Gear> BestOutfit(std::vector<Gear> choice);

} // namespace Playtest::Taste
