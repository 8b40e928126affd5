/*
 * Declares the messages about experience, levels, permanent buffs, powerups and quests. Most name
 * what changed and its new value, while the selection of a permanent buff and a re-roll carry
 * nothing.
 */
#pragma once

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript::Events {

struct PlayerExperienceTotalExperienceChanged : Engine::Event<PlayerExperienceTotalExperienceChanged> {
    int TotalExperience;
};

struct PlayerExperienceCurrentExperienceChanged : Engine::Event<PlayerExperienceCurrentExperienceChanged> {
    int CurrentExperience;
};

/// The run reached `Level` by rising `Quantity` levels.
struct PlayerExperienceOnLevelUp : Engine::Event<PlayerExperienceOnLevelUp> {
    int Level;
    // Level is where the rise ended: Level 5 with Quantity 2 means that it began at 3.
    int Quantity;
};

struct PlayerExperienceLevelChanged : Engine::Event<PlayerExperienceLevelChanged> {
    int PreviousLevel;
    int Level;
};

// Each Kind makes a separate event type, because the base is instantiated with the finished type.
// A handler for weapon stats therefore takes a different type from one for character stats.
template <class Kind>
struct PermanentBuffOnStatChanged : Engine::Event<PermanentBuffOnStatChanged<Kind>> {
    Kind StatType;
    int Level;
};

using PermanentBuffOnWeaponStatChanged = PermanentBuffOnStatChanged<WeaponStatType>;
using PermanentBuffOnOtherStatChanged = PermanentBuffOnStatChanged<OtherBuffStatType>;
using PermanentBuffOnCharacterStatChanged = PermanentBuffOnStatChanged<CharacterStatType>;

struct PermanentBuffOnSelected : Engine::Event<PermanentBuffOnSelected> {};

struct PowerupOnSelected : Engine::Event<PowerupOnSelected> {
    PowerupType Type;
};

struct PowerupOnReRolled : Engine::Event<PowerupOnReRolled> {};

/// Asks for the bronze reserve to be paid out.
struct PowerupOnBronzeReserveTrigger : Engine::Event<PowerupOnBronzeReserveTrigger> {};

struct PowerupCardOnLevelChanged : Engine::Event<PowerupCardOnLevelChanged> {
    PowerupType Type;
    int Level;
};

struct QuestOnRewardClaimed : Engine::Event<QuestOnRewardClaimed> {
    QuestType Type;
};

} // namespace MyScript::Events
