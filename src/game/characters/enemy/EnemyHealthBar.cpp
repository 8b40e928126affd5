/*
 * Lets a health bar update and show only while IsWanted agrees, which is asked anew on each call.
 * Enabling starts the bar full, and a change of the setting refreshes it from the enemy's health.
 */
#include "game/characters/enemy/EnemyHealthBar.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/core/Events.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/frontend/SettingManager.h"

namespace MyScript {

void EnemyHealthBar::UpdateBar(float current, float min, float max, bool show) {
    if (IsWanted()) HealthBar::UpdateBar(current, min, max, show);
}

void EnemyHealthBar::ShowBar(bool state) {
    HealthBar::ShowBar(state && IsWanted());
}

void EnemyHealthBar::OnCreate() {
    HealthBar::OnCreate();
    _enemy = &GetNode().Get<Enemy>();
}

void EnemyHealthBar::OnEnable() {
    SetProgress(1.0f);
    Listen<Events::SettingShowEnemyHealthBarToggleChanged>([this] {
        // Updates were dropped while the bar was unwanted, so its fill may be stale and is set
        // before showing. 75 percent becomes 0.75.
        SetProgress(_enemy->EnemyHealth->GetCurrentHpPercentage() / 100.0f);
        // Also hides the bar when the setting was switched off, since ShowBar asks IsWanted.
        ShowBar(true);
    });
}

bool EnemyHealthBar::IsWanted() const {
    return !_enemy->EnemyStatsSo->IsBoss() && DungeonGameManager::IsInDungeon() &&
           SettingManager::IsOn(SettingGameplayType::ShowEnemyHealthBar);
}

} // namespace MyScript
