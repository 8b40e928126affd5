/*
 * Adds set-up, signals and after-images to the engine's dash. `Initialization` copies the
 * configuration, and during a dash `Update` counts time and drops a ghost of the main sprite at
 * each interval.
 */
#include "game/characters/MyCharacterDash.h"

#include "engine/scene/Time.h"
#include "game/characters/DashGhosting.h"
#include "game/characters/MyCharacter.h"

namespace MyScript {

void MyCharacterDash::Initialization(const DashBaseStats& dashBaseStats) {
    _dashBaseStats = dashBaseStats;
    DashDistance = dashBaseStats.Distance;
    DashDuration = dashBaseStats.Duration;
    Cooldown.RefillDuration = dashBaseStats.Cooldown;
    CanDash = true;
}

// The signal goes out before the movement begins, so it may be heard even though no dash follows.
void MyCharacterDash::DashStart() {
    if (!CanDash) return;
    OnDashStart.Emit();

    // What a listener does can end the fight, and this character with it.
    if (IsActive() && _character->Condition() != Engine::CharacterCondition::Dead) CharacterDash::DashStart();
}

void MyCharacterDash::DashStop() {
    CharacterDash::DashStop();
    OnDashEnd.Emit();
}

void MyCharacterDash::OnCreate() {
    CharacterDash::OnCreate();
    _myCharacter = &GetNode().Get<MyCharacter>();
    // Time left over from one dash must not shorten the wait for the first ghost of the next.
    Cooldown.OnReady.Connect(*this, [this] { _ghostingTimer = 0.0f; });
}

void MyCharacterDash::Update() {
    CharacterDash::Update();
    if (!IsDashing() || Engine::Time::Delta() <= 0.0f) return;

    _ghostingTimer += Engine::Time::Delta();
    // The tolerance keeps rounding in the summed frame times from delaying a ghost by a whole
    // frame.
    if (_ghostingTimer < _dashBaseStats.GhostingInterval - Engine::Time::Tolerance) return;
    _ghostingTimer = 0.0f;
    CreateGhosting();
}

void MyCharacterDash::OnDeath() {
    CharacterDash::OnDeath();
    CanDash = false;
}

void MyCharacterDash::CreateGhosting() const {
    DashGhosting::Spawn(*_myCharacter->MainSprite, _dashBaseStats.GhostingTime);
}

} // namespace MyScript
