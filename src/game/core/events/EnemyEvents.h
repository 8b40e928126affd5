#pragma once

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript::Events {

/// An enemy left the pool. It is not set up yet.
struct EnemyOnSpawned : Engine::Event<EnemyOnSpawned> {
    class Enemy* Enemy;
};

struct EnemyOnDespawned : Engine::Event<EnemyOnDespawned> {
    class Enemy* Enemy;
};

struct EnemyOnInitialized : Engine::Event<EnemyOnInitialized> {
    class Enemy* Enemy;
};

/// Its rewards have been given already.
struct EnemyOnDeath : Engine::Event<EnemyOnDeath> {
    class Enemy* Enemy;
};

/// Follows `EnemyOnDeath`.
struct EnemyOnBossDeath : Engine::Event<EnemyOnBossDeath> {
    class Enemy* Enemy;
    int DungeonLevel;
    enum DifficultyType DifficultyType;
};

/// `IDamageable` is the enemy's own.
struct EnemyOnDamageTaken : Engine::Event<EnemyOnDamageTaken> {
    const struct DamageStats& DamageStats;
    class IDamageable* IDamageable;
};

/// The hero was hit. `IDamageable` is the dealer's.
struct EnemyOnDamageDealt : Engine::Event<EnemyOnDamageDealt> {
    const struct DamageStats& DamageStats;
    class IDamageable* IDamageable;
};

/// Asks the weapons to prefer this target. It is null when the focused enemy dies.
struct WeaponOnFocusNewTarget : Engine::Event<WeaponOnFocusNewTarget> {
    IInteractable* NewTarget;
};

struct WeaponOnFocusTargetChanged : Engine::Event<WeaponOnFocusTargetChanged> {
    IInteractable* OldTarget;
    IInteractable* NewTarget;
};

} // namespace MyScript::Events
