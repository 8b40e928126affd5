/*
 * Keeps the hero's health, and answers hits, heals, new floors and changes of gear. The overrides
 * let the base class make the change first and raise their events afterwards, so listeners are
 * sent the resulting numbers. A hit passes the powerups in a fixed order before the base class
 * takes it, while heals from events and from powerups meet in `Heal`. The stats come from the
 * shared registries, which must be filled before the maximum is worked out.
 */
#include "game/characters/player/PlayerHealth.h"

#include "game/characters/MyCharacter.h"
#include "game/characters/MyCharacterMovement.h"
#include "game/characters/MyStatusEffect.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/services/CameraManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/items/inventory/InventoryItem.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/damage/DamageManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

/// No amount of gear makes the hero untouchable.
constexpr float HighestAvoidance = 80.0f;

const CharacterBaseStats& BaseStats() {
    return GameManager::Instance().GameStatsConfiguration.PlayerBaseStats;
}

// Null when the hit names no dealer, or when the dealer has nothing that can be damaged, so
// callers have to check.
IDamageable* DealerOf(const DamageStats& damageStats) {
    return damageStats.DealerTransform ? damageStats.DealerTransform->Find<IDamageable>() : nullptr;
}

} // namespace

void PlayerHealth::MyInitialization(const CharacterStatsSo& characterStatsSo) {
    MyCharacterHealth::MyInitialization(characterStatsSo);
    UpdateMaximumHealth(true);
    // The base armor is put into the registry, so readers take the stat alone. The base health is
    // not, and `UpdateMaximumHealth` adds it each time.
    CharacterStats::UpdateCharacterBuffCache(CharacterStatType::Armor, BaseStats().Armor);
}

void PlayerHealth::SetHealth(float newValue) {
    MyCharacterHealth::SetHealth(newValue);
    Events::PlayerOnHealthChanged::Trigger(CurrentHealth, MaximumHealth);
}

void PlayerHealth::ModifyMaximumHealth(float amount) {
    MyCharacterHealth::ModifyMaximumHealth(amount);
    PublishMaximum();
}

void PlayerHealth::SetMaximumHealth(float maximumHealth, bool resetHealth) {
    MyCharacterHealth::SetMaximumHealth(maximumHealth, resetHealth);
    PublishMaximum();
}

void PlayerHealth::UpdateMaximumHealth(bool resetHealth) {
    // A base of 100 and a stat of 25 make a maximum of 125. It starts from the base value, so
    // calling it again does not add the stat twice.
    SetMaximumHealth(BaseStats().MaximumHealth + CharacterStats::Get(CharacterStatType::MaximumHealth), resetHealth);
}

// The order matters. The rescue judges the hit after `HandlePowerupRiskyPlay` has had it, and may
// set its damage to zero. The thorns come later and read that same number, so a hit that was
// rescued returns nothing.
void PlayerHealth::Damage(DamageStats& damageStats) {
    HandlePowerupRiskyPlay(damageStats);
    HandlePowerupInvulnerable(damageStats);
    TriggerDamage(damageStats);
    HandlePowerupThornArmor(damageStats);
    MyCharacterHealth::Damage(damageStats);
    Events::EnemyOnDamageDealt::Trigger(damageStats, DealerOf(damageStats));
    // Read after the base call, so a block decided anywhere along the way is seen and earns no
    // stacks.
    if (damageStats.ValueType != DamageValueType::Blocked) AddWitchStacks();
}

void PlayerHealth::Heal(float amount, Node* healer, bool showEffect, HealingSourceType healingSourceType) {
    // Leaving here also means that life steal which cannot heal gives the Witch no stacks.
    if (!CanBeHealed()) return;
    MyCharacterHealth::Heal(amount, healer, showEffect, healingSourceType);
    if (healingSourceType == HealingSourceType::LifeSteal) AddWitchStacks();
}

// The cap applies to the reported value and not to the registry. A block chance of 95 is reported
// as 80, and still as 80 after losing 10 of it.
CharacterStatTable PlayerHealth::GetCharacterStats() const {
    using enum CharacterStatType;
    // `using enum` makes plain `MaximumHealth` the enumerator in this body, so the member needs
    // its `Health::` prefix. It and the speed are the worked-out values, not the bare stats.
    return {{Armor, CharacterStats::Get(Armor)},
            {BlockDamageChance, std::min(CharacterStats::Get(BlockDamageChance), HighestAvoidance)},
            {MovementSpeed, _myCharacter->GetMyCharacterMovement().GetMovementSpeed()},
            {MaximumHealth, Health::MaximumHealth},
            {DamageReductionPercentage, std::min(CharacterStats::Get(DamageReductionPercentage), HighestAvoidance)},
            {FlatDamageReduction, CharacterStats::Get(FlatDamageReduction)},
            {DashCooldownReduction, CharacterStats::Get(DashCooldownReduction)}};
}

int PlayerHealth::HandleWitchProgression(int quantity) {
    for (const int milestone : {10, 20}) {
        // Each milestone is rounded by itself, so values of 1.4 and 1.4 add 1 + 1 = 2, where
        // rounding their sum would add 3.
        quantity += Engine::RoundToInt(CharacterProgressionManager::SumMilestones(
            CharacterType::Witch, CharacterProgressionCustomType::WitchWeaponAttackAddStack, {milestone}));
    }
    return quantity;
}

void PlayerHealth::OnCreate() {
    MyCharacterHealth::OnCreate();
    OnTakeDamage.Connect(*this, [] { CameraManager::ShakeCamera(CameraShakeType::PlayerHit); });
}

void PlayerHealth::OnEnable() {
    using namespace Events;
    Listen<PlayerRevive>([this] { OnReviveRequested(); });
    Listen<PlayerModifyHealth>([this](const PlayerModifyHealth& change) { ModifyMaximumHealth(change.Amount); });
    // This is the one place that gives the rescue back. A revive does not.
    Listen<GameManagerResetGame>([this] { _isPowerupInvulnerableUsed = false; });
    // Restoration heals by percent: 5 points at a maximum of 200 give 5 * 2 = 10 health. Life
    // steal below gives one health per point, whatever the maximum.
    Listen<DungeonOnRoomCleared>([this] { HealFromPowerup(PowerupType::Restoration, MaximumHealth / 100.0f); });
    Listen<EnemyOnDeath>([this] { HealFromPowerup(PowerupType::LifeSteal, 1.0f); });
    Listen<PlayerHeal>(
        [this](const PlayerHeal& heal) { Heal(heal.Amount, heal.Source, true, heal.HealingSourceType); });
    Listen<DungeonOnAfterGenerated>([this] { OnFloorGenerated(); });
    Listen(&PlayerHealth::OnItemEquipped);
}

void PlayerHealth::OnDeathEvent() {
    MyCharacterHealth::OnDeathEvent();
    Events::PlayerOnDeath::Trigger();
}

void PlayerHealth::OnReviveRequested() {
    Revive();
    // Cleared before the event, so listeners find the hero alive. `OnItemEquipped` ignores changes
    // for as long as this is set.
    _isDead = false;
    Events::PlayerOnRevived::Trigger();
}

// Normal and Hard refill the health on every floor. On other difficulties that happens only while
// the highest level reached is 1, and later floors carry the wounds over.
void PlayerHealth::OnFloorGenerated() {
    const DifficultyType difficulty = DifficultyManager::CurrentDifficulty();
    const bool healsBetweenFloors = difficulty == DifficultyType::Normal || difficulty == DifficultyType::Hard;
    if (healsBetweenFloors || DungeonRealtimeData::GetValue(StatisticType::HighestDungeonLevel) == 1.0f)
        UpdateMaximumHealth(true);
}

void PlayerHealth::OnItemEquipped(const Events::PlayerOnItemEquippedMaxHealthChanged& change) {
    if (_isDead || Engine::Approximately(change.MaxHealthBefore, change.MaxHealthAfter)) return;

    // Only an item's first wearing keeps the share of health, or swapping gear would heal for free.
    if (change.Item->IsNewItem) {
        // With 50 of 100 health, a new maximum of 150 gives 0.5 * 150 = 75. The lower bound leaves
        // at least a hundredth of the new maximum, here 1.5, so putting on an item cannot kill.
        SetHealth(std::clamp(CurrentHealth / change.MaxHealthBefore, 0.01f, 100.0f) * change.MaxHealthAfter);
    } else if (CurrentHealth > MaximumHealth) {
        // Health is cut but never raised. Going from 100 to a maximum of 80 leaves 80, and putting
        // the item back on does not return the 20.
        SetHealth(MaximumHealth);
    }
}

void PlayerHealth::HealFromPowerup(PowerupType powerup, float healthPerPoint) {
    // The value is empty when the powerup is not held, and then nothing is healed.
    if (const auto points = PowerupManager::GetHeldPowerupStatValue(powerup))
        Heal(*points * healthPerPoint, &GetNode(), true, HealingSourceType::Powerup);
}

void PlayerHealth::PublishMaximum() const {
    Events::PlayerOnHealthChanged::Trigger(CurrentHealth, MaximumHealth);
    Events::StatisticOnValueChanged::Trigger(StatisticType::HighestCharacterMaximumHealth, MaximumHealth);
}

// Turns one deadly hit per game into a spell of invulnerability. A hit equal to the health left
// counts as deadly: 30 against 30 is caught, 29 is not.
void PlayerHealth::HandlePowerupInvulnerable(DamageStats& damageStats) {
    // A hit that will be refused anyway, as during a dash, must not use up the run's one rescue.
    if (_isPowerupInvulnerableUsed || damageStats.FinalDamage < CurrentHealth || !CanTakeDamageThisFrame()) return;
    const auto seconds = PowerupManager::GetHeldPowerupStatValue(PowerupType::Invulnerable);
    if (!seconds) return;

    // Marked as used only once the powerup is known to be held, so a deadly hit taken without it
    // does not spend the rescue.
    _isPowerupInvulnerableUsed = true;
    damageStats.FinalDamage = 0.0f;
    _myCharacter->GetMyStatusEffect().AddInvulnerableStatusEffect(*seconds, &GetNode());
}

void PlayerHealth::HandlePowerupThornArmor(const DamageStats& damageStats) const {
    const auto share = PowerupManager::GetHeldPowerupStatValue(PowerupType::ThornArmor);
    IDamageable* dealer = DealerOf(damageStats);
    if (!share || damageStats.FinalDamage <= 0.0f || !dealer || dealer->IsDead()) return;

    // The hit may have lost the fight, and so sent its dealer back to the pool.
    if (!damageStats.DealerTransform->IsActiveInHierarchy()) return;

    // The share is a percentage of what the hit would deal: 50 percent of a hit of 20 returns 10.
    const StatInput input{.DealerInitialDamage = *share * damageStats.FinalDamage / 100.0f,
                          .DealerLifeSteal = WeaponBuffStats::Get(WeaponStatType::LifeSteal)};
    DamageStats thorns = DamageManager::GetDamageStats(TargetType::Enemy, &GetNode(), damageStats.DealerTransform,
                                                       input.Against(*dealer));
    dealer->Damage(thorns);
}

void PlayerHealth::AddWitchStacks() const {
    // One stack is the starting quantity, to which the milestones add theirs.
    if (CharacterSelectionManager::CurrentSelectedCharacter() == CharacterType::Witch)
        Events::PlayerOnWitchDamageChanged::Trigger(HandleWitchProgression(1));
}

} // namespace MyScript
