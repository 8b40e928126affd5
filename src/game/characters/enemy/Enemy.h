#pragma once

#include "game/characters/MyCharacter.h"
#include "game/config/enemies/EnemySpawnStats.h"
#include "game/config/enemies/EnemyStatsSO.h"

namespace Engine {
class Flicker;
}

namespace MyScript {

/// The root of every enemy. It is pooled, so whatever depends on the room or the spawn is set by `Initialization`.
class Enemy final : public MyCharacter {
public:
    /// Follows every spawn. A wave's enemy needs only its room.
    void Initialization(class DungeonRoomManager* room, const EnemySpawnStats& spawn = {}, bool isSplitter = false,
                        int splitterIndex = 0);

    /// Whether its death brings more enemies. It still answers while `EnemyOnDeath` is delivered.
    bool CanUseSplitter() const;

    /// The hero, once the brain has noticed it.
    Node* Target() const { return Character->Target(); }

    const EnemyStatsSO* EnemyStatsSo = nullptr;
    class EnemyHealth* EnemyHealth = nullptr;
    class EnemyDamage* EnemyDamage = nullptr;
    class EnemyAnimation* EnemyAnimation = nullptr;
    class EnemyMovement* EnemyMovement = nullptr;
    class EnemyAbilityManager* EnemyAbilityManager = nullptr;
    class EnemyVisual* EnemyVisual = nullptr;
    class EnemyCollision* EnemyCollision = nullptr;
    class EnemyInteraction* EnemyInteraction = nullptr;
    class EnemyHealthBar* EnemyHealthBar = nullptr;
    Node* ShotTransform = nullptr;
    Engine::Flicker* DetonateFlicker = nullptr;

    Ref<class DungeonRoomManager> DungeonRoomManager;

    /// It came of another's split, after this many splits of its own kind.
    bool IsSplitter = false;
    int SplitterIndex = 0;

    float StatsMultiplier = 1.0f;
    bool ShouldGiveReward = false;
    bool ShouldGiveItemReward = false;
    float ExperienceRewardMultiplier = 1.0f;
    float CurrencyRewardMultiplier = 1.0f;

private:
    using MyCharacter::Initialization;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace MyScript
