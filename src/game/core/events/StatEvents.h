/*
 * Declares the messages sent when stat modifications or enemy and price figures change. The first
 * three name only the stat, so a handler must look up its value; the other five carry the value
 * itself.
 */
#pragma once

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript::Events {

struct StatsOnWeaponBuffModificationChanged : Engine::Event<StatsOnWeaponBuffModificationChanged> {
    WeaponStatType Type;
};

struct StatsOnCharacterModificationChanged : Engine::Event<StatsOnCharacterModificationChanged> {
    CharacterStatType Type;
};

struct StatsOnOtherBuffModificationChanged : Engine::Event<StatsOnOtherBuffModificationChanged> {
    OtherBuffStatType Type;
};

struct StatsOnEnemyHealthChanged : Engine::Event<StatsOnEnemyHealthChanged> {
    float Value;
};

struct StatsOnItemPriceChanged : Engine::Event<StatsOnItemPriceChanged> {
    float Value;
};

struct StatsOnEnemyAttackDamageChanged : Engine::Event<StatsOnEnemyAttackDamageChanged> {
    float Value;
};

struct StatsOnEnemyMovementSpeedChanged : Engine::Event<StatsOnEnemyMovementSpeedChanged> {
    float Value;
};

struct StatsOnEnemyArmorChanged : Engine::Event<StatsOnEnemyArmorChanged> {
    float Value;
};

} // namespace MyScript::Events
