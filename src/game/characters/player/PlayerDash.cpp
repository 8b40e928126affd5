/*
 * Starts the hero's dash from the button or the key, keeps the cooldown and the HUD in step, and
 * adds the Wizard's strike. Both inputs lead to `DashStart`, which turns the press down or passes
 * it to the base class. The signals for the start and end of a dash then drive the strike and the
 * tutorial. The HUD is reached through `PlayerReference` and is not part of the hero, so its
 * connections are made on enable and undone on disable.
 */
#include "game/characters/player/PlayerDash.h"

#include "engine/scene/Time.h"
#include "engine/scene/Timer.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerReference.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/Interfaces.h"
#include "game/core/KorvUtils.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/progression/buffs/PermanentBuffManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/stats/damage/DamageManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

const HudPanel& Hud() {
    return PlayerReference::Instance().Panel;
}

void ShowButton(bool isShown) {
    Hud().DashButtonObj->SetShown(isShown);
}

} // namespace

PlayerDash::PlayerDash() {
    InvincibleWhileDashing = true;
    PassesThrough = Engine::MaskOf(Layers::Enemy);
}

void PlayerDash::Initialization(const DashBaseStats& dashBaseStats) {
    // The base call comes first because `UpdateDashCooldown` reads `_dashBaseStats`, which this
    // class never sets itself.
    MyCharacterDash::Initialization(dashBaseStats);
    UpdateDashCooldown();
}

void PlayerDash::UpdateDashCooldown() {
    constexpr CharacterStatType Stat = CharacterStatType::DashCooldownReduction;
    const float reduction = CharacterStats::Get(Stat) + PermanentBuffManager::GetValue(Stat, 0);
    // The two reductions are added before the percentage is taken. With a base of 5 seconds and
    // reductions of 15 and 5, the cooldown is 5 - 5 * 20 / 100 = 4 seconds. Starting from the base
    // value each time keeps repeated calls from compounding.
    Cooldown.RefillDuration = _dashBaseStats.Cooldown - _dashBaseStats.Cooldown * reduction / 100.0f;
}

void PlayerDash::DashStart() {
    // Presses can still arrive while time stands still, hence the check of the time scale. A press
    // that is turned down is dropped and not kept for later.
    const bool isFree = _character->IsNormal() && !IsDashing() && Engine::Time::Scale() > 0.0f;
    if (isFree && Cooldown.IsReady()) MyCharacterDash::DashStart();
}

void PlayerDash::OnCreate() {
    MyCharacterDash::OnCreate();
    // These signals belong to the hero's own dash, so they are connected once at creation.
    // Connecting them in `OnEnable` would add them again with every enable.
    OnDashStart.Connect(*this, &PlayerDash::HandleWizardProgression);
    OnDashStart.Connect(*this, &PlayerDash::AdvanceTutorial);
    OnDashEnd.Connect(*this, &PlayerDash::HandleWizardProgression);
}

void PlayerDash::OnEnable() {
    using namespace Events;
    const auto hide = [] { ShowButton(false); };
    // A hero without a dash must not be given the button when a talk or a teleport ends.
    const auto restore = [this] {
        if (HasDash()) ShowButton(true);
    };

    // A thumb dashes as it lands, since a dodge cannot wait for the lift.
    Hud().DashButton->OnPointerDown.Connect(*this, &PlayerDash::DashStart);
    Hud().DashKey->OnPressed.Connect(*this, &PlayerDash::DashStart);
    // Unlike `restore`, this also hides the button, so a tutorial floor or a hero without a dash
    // begins with none.
    Listen<DungeonOnAfterGenerated>([this] { ShowButton(HasDash() && !DifficultyManager::IsTutorial()); });
    Listen<DungeonOnTeleportStarted>(hide);
    Listen<InteractOnNPCInteractionStart>(hide);
    Listen<DungeonOnTeleportEnded>(restore);
    Listen<InteractOnNPCInteractionEnd>(restore);
    Listen<PlayerUpdateDashCooldownReduction>([this] { UpdateDashCooldown(); });
}

void PlayerDash::OnDisable() {
    MyCharacterDash::OnDisable();
    Hud().DashButton->OnPointerDown.Disconnect(*this);
    Hud().DashKey->OnPressed.Disconnect(*this);
    // Drops the door timer that `AdvanceTutorial` may have left running.
    Engine::Timer::CancelAll(*this);
}

void PlayerDash::UpdateDashBar() {
    constexpr float RefillingAlpha = 0.4f;

    const bool isReady = Cooldown.IsReady();
    Hud().DashCanvasGroup->Alpha = isReady ? 1.0f : RefillingAlpha;
    Hud().DashCooldownImage->FillAmount = Cooldown.RemainingShare();
    Hud().DashCooldownText->SetText(isReady ? "" : KorvUtils::NumToStr(Cooldown.Remaining()) + "s");
}

bool PlayerDash::HasDash() const {
    // The configuration is null until the first set-up. That counts as having no dash, so an event
    // that comes earlier cannot bring up the button.
    const PlayerStatsSo* hero = GetNode().Get<Player>().PlayerStatsSo;
    return hero && hero->HasDash;
}

void PlayerDash::AdvanceTutorial() {
    // A dash outside this step of the tutorial changes nothing.
    if (TutorialManager::CurrentState() != TutorialStateType::CharacterDash) return;

    TutorialManager::TriggerTutorial(TutorialStateType::CharacterWeapon);
    // The doors open halfway through the text on weapons, so a text of 6 seconds opens them after
    // 3. The timer is tied to this component so that `OnDisable` can cancel it.
    Engine::Timer::Start(*this, TutorialManager::GetDescriptionDuration(TutorialStateType::CharacterWeapon) / 2.0f,
                         [] { Events::DungeonOpenDoors::Trigger(DungeonGameManager::Instance().EntranceRoomManager); });
}

// Runs at the start and at the end of each dash, and does nothing unless the Wizard has earned a
// share from the milestones and holds a class item to take the damage from.
void PlayerDash::HandleWizardProgression() {
    constexpr CharacterType Wizard = CharacterType::Wizard;
    constexpr float StrikeRadius = 2.0f;

    if (CharacterSelectionManager::CurrentSelectedCharacter() != Wizard) return;
    const float share = CharacterProgressionManager::SumMilestones(
        Wizard, CharacterProgressionCustomType::WizardDashExplosion, {10, 20});
    const auto item = Inventory::ClassItem();
    if (share <= 0.0f || !item) return;

    const ItemStats& weapon = *item->ItemStats;
    // The share is a percentage of the weapon's damage: a share of 50 with a weapon of 30 strikes
    // for 15.
    const float damage = share * weapon.GetWeaponStat(WeaponStatType::Damage) / 100.0f;
    const Vec2 position = GetNode().Position();
    EffectManager::CreateEffect(EffectType::WizardDashExplosion, position, 0.0f, GetManager::GetEffectContainer());
    for (Node* target : GetManager::GetAllTargets(position, StrikeRadius, TargetType::Enemy, {})) {
        if (!target) continue;
        auto& enemy = target->Get<IDamageable>();
        // `Damage` takes the hit by reference and may change it, so each enemy gets one of its
        // own.
        DamageStats hit = DamageManager::GetDamageStats(TargetType::Enemy, &GetNode(), target,
                                                        StatInput::FromPlayerWeapon(weapon, enemy, damage));
        enemy.Damage(hit);
    }
}

} // namespace MyScript
