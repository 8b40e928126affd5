/*
 * Declares the messages that report currency balances, hand out rewards and ask for floating
 * numbers. The currency rewards are references to the publisher's amounts, so a handler must copy
 * them to keep them.
 */
#pragma once

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript::Events {

/// Published on every write, changed or not, as are the two below.
struct CurrencyManagerBronzeChanged : Engine::Event<CurrencyManagerBronzeChanged> {
    // The two values can be equal, so a handler that should react only to a real change has to
    // compare them.
    float OldValue;
    float NewValue;
};

struct CurrencyManagerGoldChanged : Engine::Event<CurrencyManagerGoldChanged> {
    float OldValue;
    float NewValue;
};

struct CurrencyManagerDiamondChanged : Engine::Event<CurrencyManagerDiamondChanged> {
    float OldValue;
    float NewValue;
};

struct EnemyGiveCurrencyReward : Engine::Event<EnemyGiveCurrencyReward> {
    const CurrencyAmounts& Rewards;
};

struct DungeonOnRoomGiveReward : Engine::Event<DungeonOnRoomGiveReward> {
    const CurrencyAmounts& CurrencyRewards;
};

struct EnemyGiveExperienceReward : Engine::Event<EnemyGiveExperienceReward> {
    int Experience;
    int Level;
};

struct PlayerProgressionGiveReward : Engine::Event<PlayerProgressionGiveReward> {
    int Experience;
    int Level;
};

/// Asks for a floating number, as the other `DamageTextCreate…` events do.
struct DamageTextCreateCurrencyText : Engine::Event<DamageTextCreateCurrencyText> {
    // The word enum is needed because the member hides the type of the same name.
    enum CurrencyType CurrencyType;
    float Amount;
    Vec2 Position;
    bool IsCritical;
};

struct DamageTextCreateExperienceText : Engine::Event<DamageTextCreateExperienceText> {
    int Amount;
    Vec2 Position;
    bool IsCritical;
};

} // namespace MyScript::Events
