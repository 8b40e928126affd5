/*
 * Turns the stick into walking, works out the walking speed, and tells others when it changes. A
 * refresh travels by events: leaving or entering combat raises `PlayerUpdateMovementSpeed`, that
 * leads to `SetMovementSpeed`, and the speed it publishes feeds the Assassin's damage bonus. The
 * stick is part of the HUD and not of the hero, so its connection is undone on disable.
 */
#include "game/characters/player/PlayerMovement.h"

#include "game/characters/player/PlayerReference.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/frontend/SettingManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

constexpr float OutOfCombatPace = 1.5f;

Engine::VirtualStick& Stick() {
    return *PlayerReference::Instance().Panel.StationaryMovementJoystick;
}

void ShowStick(bool isShown) {
    PlayerReference::Instance().Panel.StationaryMovementJoystickObj->SetShown(isShown);
}

} // namespace

float PlayerMovement::GetMovementSpeed() const {
    const float base = GameManager::Instance().GameStatsConfiguration.PlayerBaseStats.MovementSpeed;
    // A base of 5 with a stat of 20 gives 6, and out of combat, with the setting on, 6 * 1.5 = 9.
    const float speed = AddPercentage(base, CharacterStats::Get(CharacterStatType::MovementSpeed));
    const bool hurries =
        DungeonGameManager::IsOutOfCombat() && SettingManager::IsOn(SettingGameplayType::IncreaseMovementSpeed);
    return hurries ? speed * OutOfCombatPace : speed;
}

void PlayerMovement::SetMovementSpeed(float modifierPercentage) {
    // The base call comes first because both events carry `WalkSpeed` as it stands afterwards.
    MyCharacterMovement::SetMovementSpeed(modifierPercentage);
    Events::StatisticOnValueChanged::Trigger(StatisticType::HighestCharacterMovementSpeed, WalkSpeed);
    Events::PlayerOnMovementSpeedChanged::Trigger(WalkSpeed);
}

void PlayerMovement::SetMovement(Vec2 normalizedValue) {
    MyCharacterMovement::SetMovement(normalizedValue);
    const bool isAwaited =
        TutorialCanComplete && TutorialManager::CurrentState() == TutorialStateType::CharacterMovement;
    // A centred stick also reports a value, and that must not pass for a step.
    if (isAwaited && normalizedValue != Vec2{}) TutorialManager::TriggerTutorial(TutorialStateType::CharacterDash);
}

void PlayerMovement::ResetMovement() {
    // Both resets are needed. If the stick kept its value, the next `Update` would feed it back in
    // and the hero would walk on.
    Stick().ResetStick();
    ResetInput();
}

void PlayerMovement::OnEnable() {
    using namespace Events;
    // The listeners capture this by copy, since the local is gone by the time they run.
    const auto halt = [this](bool showsStick) {
        ResetMovement();
        ShowStick(showsStick);
    };

    Stick().OnValueChanged.Connect(*this, &PlayerMovement::SetMovement);
    Listen<PlayerUpdateMovementSpeed>([this] { SetMovementSpeed(0.0f); });
    // Being out of combat is part of the speed, so a change of it has to set off a refresh.
    Listen<DungeonOnIsOutOfCombatChanged>([] { PlayerUpdateMovementSpeed::Trigger(); });
    Listen<InteractOnNPCInteractionStart>([halt] { halt(false); });
    Listen<InteractOnNPCInteractionEnd>([halt] { halt(true); });
    Listen<DungeonOnTeleportStarted>([halt] { halt(false); });
    Listen<DungeonOnTeleportEnded>([] { ShowStick(true); });
    Listen<DungeonOnAfterGenerated>([] { ShowStick(true); });
    Listen<PlayerOnMovementSpeedChanged>(
        [](const PlayerOnMovementSpeedChanged& change) { HandleAssassinProgression(change.MovementSpeed); });
}

void PlayerMovement::Update() {
    // The stick only tells of changes, so a key that is held through a revive or the tutorial's text is asked for
    // again.
    if (Stick().Value() != Vec2{}) SetMovement(Stick().Value());
    // Runs after the stick has been read, so the hero moves by this frame's input.
    MyCharacterMovement::Update();
}

void PlayerMovement::OnDisable() {
    MyCharacterMovement::OnDisable();
    Stick().OnValueChanged.Disconnect(*this);
    // The tutorial has to set this again before a step can move it on.
    TutorialCanComplete = false;
}

void PlayerMovement::HandleAssassinProgression(float speed) {
    constexpr CharacterType Assassin = CharacterType::Assassin;
    if (CharacterSelectionManager::CurrentSelectedCharacter() != Assassin) return;

    const float rate = CharacterProgressionManager::SumMilestones(
        Assassin, CharacterProgressionCustomType::AssassinIncreaseWeaponDamageOnMovementSpeed, {10, 20});
    // A speed of 6 with a rate of 50 gives 6 / 100 * 50 = 3. Without any milestone the rate is
    // zero and the stored damage is left alone.
    if (rate != 0.0f) DungeonRealtimeData::SetHeroWeaponDamage(Assassin, speed / 100.0f * rate);
}

} // namespace MyScript
