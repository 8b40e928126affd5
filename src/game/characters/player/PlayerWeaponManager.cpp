/*
 * Turns each focus request into a change event that carries the old and the new target, and
 * remembers the new one.
 */
#include "game/characters/player/PlayerWeaponManager.h"

#include "game/characters/enemy/Enemy.h"
#include "game/core/Interfaces.h"
#include "game/core/events/EnemyEvents.h"

namespace MyScript {

void PlayerWeaponManager::OnEnable() {
    using namespace Events;
    Listen<WeaponOnFocusNewTarget>([this](const WeaponOnFocusNewTarget& focus) {
        // Sent before the field is overwritten, because the event needs the old target too.
        WeaponOnFocusTargetChanged::Trigger(_currentFocusTarget.Get(), focus.NewTarget);
        _currentFocusTarget = focus.NewTarget;
    });
    Listen<WeaponOnFocusTargetChanged>([](const WeaponOnFocusTargetChanged& change) {
        if (change.OldTarget) change.OldTarget->Highlight(false, false);
    });
    Listen<EnemyOnDespawned>([this](const EnemyOnDespawned& despawned) {
        // Clearing goes through the same request event, so the old target also loses its
        // highlight.
        if (_currentFocusTarget && &_currentFocusTarget->GetRootTransform() == &despawned.Enemy->GetNode())
            WeaponOnFocusNewTarget::Trigger(nullptr);
    });
}

} // namespace MyScript
