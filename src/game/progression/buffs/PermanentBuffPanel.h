/*
 * Holds the references through which the buff step is filled and updated, and finds a family's
 * column from the type of a stat.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class CurrencyRewardContainerReference;
class TextLocalizeImageTextButton;

/// The menu's step for permanent buffs. It fills its parent, and starts hidden.
struct PermanentBuffPanel {
    Ref<Engine::Widget> Obj;
    Ref<Engine::Widget> WeaponStatsContentTransform;
    Ref<Engine::Widget> CharacterStatsContentTransform;
    Ref<Engine::Widget> OtherStatsContentTransform;
    Ref<Engine::Button> InfoButton;
    Ref<CurrencyRewardContainerReference> GoldInfoContainerReference;
    Ref<CurrencyRewardContainerReference> TotalGoldSpentContainerReference;
    Ref<TextLocalizeImageTextButton> ResetStatsContainerReference;

    // The argument's value is ignored: its type alone picks the overload, so a template can call
    // `ContentOf(type)` for all three families. The references must have been set by `Build`
    // first.
    Engine::Widget& ContentOf(WeaponStatType) const { return *WeaponStatsContentTransform; }
    Engine::Widget& ContentOf(CharacterStatType) const { return *CharacterStatsContentTransform; }
    Engine::Widget& ContentOf(OtherBuffStatType) const { return *OtherStatsContentTransform; }

    static PermanentBuffPanel Build(Node& parent);
};

} // namespace MyScript
