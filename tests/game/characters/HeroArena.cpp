/*
 * Brings up a dungeon run by choosing a hero and a difficulty and triggering the main menu's start
 * event, then gives tests short ways to spawn targets, land hits and grant powerups. The helpers
 * are static and reach the run through global managers, so they need an arena that has already
 * been constructed.
 */
#include "game/characters/HeroArena.h"

#include "engine/actors/AIBrain.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/PlayerReference.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {

HeroArena::HeroArena(CharacterType hero, DifficultyType difficulty) {
    // Both choices come before the event, so that the run it starts finds them in place.
    CharacterSelectionManager::SetCurrentSelectedCharacter(hero);
    DifficultyManager::SetCurrentDifficulty(difficulty);
    Events::MainMenuOnIntoTheDungeonButtonClicked::Trigger();
    EXPECT_TRUE(RunUntil([] { return DungeonGameManager::Instance().EntranceRoomManager != nullptr; }));
    Run(2.5f);
    Hero().WeaponContainer->SetActive(false);
}

Player& HeroArena::Hero() {
    return *GetManager::Player();
}

const HudPanel& HeroArena::Hud() {
    return PlayerReference::Instance().Panel;
}

Enemy& HeroArena::AddDummy(Vec2 fromHero) {
    const EnemyStatsSO& kind = EnemyManager::GetEnemyStatsSo(EnemyNameType::SkeletonSword);
    Enemy& enemy = Engine::Pool::Spawn(kind.EnemyPrefab, Hero().GetPosition() + fromHero);
    enemy.Initialization(nullptr);
    // These overrides follow Initialization, so that they have the last word over what it sets.
    enemy.ShouldGiveReward = false;
    enemy.Character->Brain->BrainActive = false;
    enemy.GetMyCharacterHealth().SetMaximumHealth(100.0f, true);
    return enemy;
}

DamageStats HeroArena::Hit(MyCharacter& dealer, MyCharacter& target, float damage, float lifeSteal) {
    // Initial and final damage are equal because no bonus is worked out here: a damage of 10
    // reaches the target as 10. DamageManager is not asked.
    DamageStats hit{.InitialDamage = damage,
                    .FinalDamage = damage,
                    .DealerLifeSteal = lifeSteal,
                    .TargetType = target.TargetType,
                    .DealerTransform = dealer.GetNode(),
                    .TargetTransform = target.GetNode()};
    target.IDamageable->Damage(hit);
    return hit;
}

float HeroArena::Grant(PowerupType powerup) {
    PowerupManager::SetPowerupLevel(powerup, 1);
    return PowerupManager::GetCustomPowerupStatValue(powerup, 0);
}

} // namespace MyScript
