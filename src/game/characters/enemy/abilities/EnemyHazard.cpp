/*
 * Subscribes whenever it is enabled, and sends both events to the subclass's own Kill.
 */
#include "game/characters/enemy/abilities/EnemyHazard.h"

#include "game/core/Events.h"

namespace MyScript {

void EnemyHazard::OnEnable() {
    Listen<Events::EnemyOnBossDeath>([this] { Kill(); });
    Listen<Events::GameManagerResetGame>([this] { Kill(); });
}

} // namespace MyScript
