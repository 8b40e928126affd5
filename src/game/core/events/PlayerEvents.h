/*
 * Declares the messages about the hero: requests such as PlayerHeal and PlayerRevive, and notices
 * such as PlayerOnReceivedHeal and PlayerOnRevived that report the outcome. Some carry no data, so
 * a handler has to fetch the current values itself. Nodes, players and damage records are passed
 * by pointer or reference and are not owned by the event.
 */
#pragma once

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript::Events {

struct PlayerOnInitialized : Engine::Event<PlayerOnInitialized> {
    class Player* Player;
};

struct PlayerOnStatsInitialized : Engine::Event<PlayerOnStatsInitialized> {
    class Player* Player;
};

struct PlayerOnStatsModificationInitialized : Engine::Event<PlayerOnStatsModificationInitialized> {
    class Player* Player;
};

struct PlayerOnDeath : Engine::Event<PlayerOnDeath> {};

/// Asks for the hero to be revived.
struct PlayerRevive : Engine::Event<PlayerRevive> {};

struct PlayerOnRevived : Engine::Event<PlayerOnRevived> {};

/// The hero's maximum-health stat changed by this much.
struct PlayerModifyHealth : Engine::Event<PlayerModifyHealth> {
    // A difference and not the new maximum: going from 100 to 120 carries 20.
    float Amount;
};

struct PlayerUpdateMovementSpeed : Engine::Event<PlayerUpdateMovementSpeed> {};

struct PlayerUpdateDashCooldownReduction : Engine::Event<PlayerUpdateDashCooldownReduction> {};

struct PlayerOnHealthChanged : Engine::Event<PlayerOnHealthChanged> {
    float CurrentHealth;
    float MaximumHealth;
};

struct PlayerOnMovementSpeedChanged : Engine::Event<PlayerOnMovementSpeedChanged> {
    float MovementSpeed;
};

/// Asks for the hero to be healed.
struct PlayerHeal : Engine::Event<PlayerHeal> {
    float Amount;
    Node* Source;
    enum HealingSourceType HealingSourceType;
};

/// Carries the amount asked for, even where the maximum let less through.
struct PlayerOnReceivedHeal : Engine::Event<PlayerOnReceivedHeal> {
    // A heal of 20 at 95 of 100 health still carries 20, so the health gained cannot be read from
    // it.
    float Amount;
    Node* Source;
    enum HealingSourceType HealingSourceType;
};

// Carries a whole-number count, unlike the weapon events below, which carry the damage itself.
struct PlayerOnWitchDamageChanged : Engine::Event<PlayerOnWitchDamageChanged> {
    int CounterQuantity;
};

struct PlayerOnDwarfWeaponDamageChanged : Engine::Event<PlayerOnDwarfWeaponDamageChanged> {
    float Damage;
};

struct PlayerOnElfWeaponDamageChanged : Engine::Event<PlayerOnElfWeaponDamageChanged> {
    float Damage;
};

struct PlayerOnKnightWeaponDamageChanged : Engine::Event<PlayerOnKnightWeaponDamageChanged> {
    float Damage;
};

struct PlayerOnLyraWeaponDamageChanged : Engine::Event<PlayerOnLyraWeaponDamageChanged> {
    float Damage;
};

struct PlayerOnBarbarianWeaponDamageChanged : Engine::Event<PlayerOnBarbarianWeaponDamageChanged> {
    float Damage;
};

struct PlayerOnAssassinWeaponDamageChanged : Engine::Event<PlayerOnAssassinWeaponDamageChanged> {
    float Damage;
};

struct DamageTextCreateHealText : Engine::Event<DamageTextCreateHealText> {
    float HealAmount;
    Vec2 Position;
    bool IsCritical;
};

struct DamageTextCreateDamageText : Engine::Event<DamageTextCreateDamageText> {
    // A reference to the publisher's record, so a handler that keeps the event for later must copy
    // what it needs.
    const struct DamageStats& DamageStats;
    Vec2 Position;
};

struct StatisticOnValueChanged : Engine::Event<StatisticOnValueChanged> {
    StatisticType Type;
    float Value;
};

/// The run data has finished its own reset.
struct StatisticOnSaved : Engine::Event<StatisticOnSaved> {};

} // namespace MyScript::Events
