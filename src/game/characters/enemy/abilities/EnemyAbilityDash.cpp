/*
 * Runs a dash as an ability by handing the movement to the enemy's dash component and listening
 * for its start and end. CanDash is off between those two signals, and the end signal also
 * completes the use.
 */
#include "game/characters/enemy/abilities/EnemyAbilityDash.h"

#include "engine/actors/AIBrain.h"
#include "game/characters/MyCharacterDash.h"
#include "game/characters/enemy/Enemy.h"

namespace MyScript {

bool EnemyAbilityDash::CanUseAbility() {
    return _enemy.GetMyCharacterDash().CanDash && EnemyAbility::CanUseAbility();
}

void EnemyAbilityDash::SubscribeEvent() {
    EnemyAbility::SubscribeEvent();
    MyCharacterDash& dash = _enemy.GetMyCharacterDash();
    WhileInUse(dash.OnDashStart, &EnemyAbilityDash::OnDashStart);
    WhileInUse(dash.OnDashEnd, &EnemyAbilityDash::OnDashEnd);
}

void EnemyAbilityDash::HandleUsingAbility() {
    // This must come before DashStart, because the handlers of the dash's signals are skipped
    // unless this ability is marked as in use.
    MarkInUse();
    _enemy.Character->Brain->BrainActive = false;

    // Set up at every use, since the difficulty may have taught the enemy a second dash.
    _enemy.GetMyCharacterDash().Initialization(_stats.DashStats);
    _enemy.GetMyCharacterDash().DashStart();
    ++CastTimes;
}

void EnemyAbilityDash::OnDashStart() {
    _enemy.GetMyCharacterDash().CanDash = false;
}

void EnemyAbilityDash::OnDashEnd() {
    _enemy.GetMyCharacterDash().CanDash = true;
    OnAbilityUsed();
}

} // namespace MyScript
