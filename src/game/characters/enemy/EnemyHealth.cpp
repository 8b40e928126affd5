/*
 * Scales an enemy's maximum health and armour, raises the hits it takes and pays out when it dies.
 * Initialization works out both stats, and two stat events work them out again later, each time
 * from the base number, so repeated updates don't pile up. A hit enters through Damage, which
 * raises FinalDamage in place before handing it to the base class. Death arrives in OnDeathEvent,
 * which pays the reward and then announces the death. The kind's configuration is read through
 * `_enemy`, so OnCreate has to run before the rest.
 */
#include "game/characters/enemy/EnemyHealth.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyMovement.h"
#include "game/characters/enemy/EnemyScaling.h"
#include "game/characters/player/Player.h"
#include "game/core/events/EnemyEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/events/StatEvents.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/damage/DamageStats.h"
#include "game/stats/registries/StatLedger.h"

namespace MyScript {
namespace {

constexpr float BossKnockBackDivisor = 5.0f;

/// From 0 for `Light` to 5 for `Boss`, as the difficulty's class bonus is looked up.
int ClassIndexOf(EnemyClassType type) {
    // The class values are spaced by five, so 5 gives 0 and 30 gives 5. The division is on
    // integers and drops any remainder.
    return static_cast<int>(type) / 5 - 1;
}

// The result is a percentage. It is 0 for a null dealer, for one without a Player, and for a hero
// who is not the Witch.
float WitchBonus(const Node* dealer) {
    const auto* hero = dealer ? dealer->Find<Player>() : nullptr;
    if (!hero || hero->PlayerStatsSo->Type != CharacterType::Witch) return 0.0f;

    const auto stacks = static_cast<float>(DungeonRealtimeData::WitchDamageCounter());
    return DungeonRealtimeData::HandleWitchProgression(stacks, 1) + hero->PlayerStatsSo->WitchDamageConversionRate;
}

} // namespace

void EnemyHealth::MyInitialization(const CharacterStatsSo& characterStatsSo) {
    MyCharacterHealth::MyInitialization(characterStatsSo);
    UpdateMaximumHealthStat(true);
    UpdateArmorStat();
}

void EnemyHealth::UpdateMaximumHealthStat(bool isInit) {
    // The floor of 1 further down would lift a dead enemy's health above zero again.
    if (IsDead()) return;

    const EnemyStatsSO& kind = *_enemy->EnemyStatsSo;
    EnemyScaling health(kind, EnemyScaling::StatType::Health, kind.CharacterBaseStats.MaximumHealth);
    health.ByBuff(OtherBuffStatType::EnemyHealth);
    // In endless mode the constructor has already taken the floor's stat in place of the
    // configured one, so neither difficulty nor cleared rooms are added.
    if (!DifficultyManager::IsEndlessMode())
        health.ByDifficulty(DifficultyManager::GetCurrentDifficultyStats().Health).ByRoomsCleared();

    // At 0 health it would refuse every hit and never die.
    const float maximum = std::max(health.Value() * _enemy->StatsMultiplier, 1.0f);
    // Moves current health by as much as the maximum moves. With 80 of 100 and a new maximum of
    // 150 it becomes 130, still 20 short. With 30 of 100 and a new maximum of 50 the sum is -20,
    // and the floor makes it 1. It needs the old MaximumHealth, so it must come before
    // SetMaximumHealth.
    CurrentHealth = std::max(CurrentHealth + (maximum - MaximumHealth), 1.0f);
    SetMaximumHealth(maximum, isInit);
}

void EnemyHealth::UpdateArmorStat() {
    const EnemyStatsSO& kind = *_enemy->EnemyStatsSo;
    EnemyScaling armor(kind, EnemyScaling::StatType::Armor, kind.CharacterBaseStats.Armor);
    if (!DifficultyManager::IsEndlessMode())
        armor.ByDifficulty(DifficultyManager::GetCurrentDifficultyStats().Armor).ByRoomsCleared();
    // The buff comes last here and first for health. The steps multiply, so the order doesn't
    // change the result.
    Armor = armor.ByBuff(OtherBuffStatType::EnemyArmor).Value();
}

void EnemyHealth::GiveReward() const {
    if (!_enemy->ShouldGiveReward) return;

    const EnemyStatsSO& kind = *_enemy->EnemyStatsSo;
    const bool isEndless = DifficultyManager::IsEndlessMode();
    // Null outside endless mode, which makes the two lines below fall back to the kind's own
    // reward tables.
    const EndlessStatsSo* endless = isEndless ? &EndlessGameMode::Instance().StatsSo : nullptr;
    const auto& currency = endless ? endless->CurrencyRewards : kind.CurrencyRewardsStats;
    const auto& experience = endless ? endless->ExperienceRewards : kind.ExperienceRewardsStats;
    const float classShare = isEndless ? EndlessGameMode::GetRewardMultiplier(kind) : 1.0f;
    const float bounty = FirstBountyMultiplier();
    // A first bounty counts as critical only when it really adds something. The neutral 1 does
    // not.
    const bool isCritical = bounty > 1.0f;
    const Vec2 position = _enemy->GetPosition();

    // The factors multiply: a class share of 1, a bounty of 2 and an enemy multiplier of 1.5 pay
    // three times the currency. Experience is built the same way with its own enemy multiplier.
    Events::EnemyGiveCurrencyReward::Trigger(
        currency.GetReward(CurrencySourceType::Monster, false, position, {}, true, ClassIndexOf(kind.ClassType),
                           classShare * (bounty * _enemy->CurrencyRewardMultiplier), isCritical));
    // Items don't drop in endless mode, even from an enemy that is marked to give them.
    if (_enemy->ShouldGiveItemReward && !isEndless) kind.ItemRewardsStats.GetReward(true, ItemSourceType::EnemyDrop);
    experience.GetReward(position, classShare * (bounty * _enemy->ExperienceRewardMultiplier), isCritical);
}

// These come on top of what resolving the hit gave the hero, so a hero's hit carries Risky Play twice and both of
// the Witch's bonuses.
void EnemyHealth::Damage(DamageStats& damageStats) {
    HandlePowerupRiskyPlay(damageStats);
    // Works on the damage as Risky Play left it, so a bonus of 20 turns 50 into 60. Both changes
    // must be made before the hit is passed on below.
    damageStats.FinalDamage = AddPercentage(damageStats.FinalDamage, WitchBonus(damageStats.DealerTransform));

    TriggerDamage(damageStats);
    MyCharacterHealth::Damage(damageStats);
    // Comes after the base class has handled the hit, so listeners may find the enemy already
    // dead.
    Events::EnemyOnDamageTaken::Trigger(damageStats, this);
}

void EnemyHealth::KnockBack(Vec2 direction, float force) {
    // A force of 10 moves a boss with only 2.
    MyCharacterHealth::KnockBack(direction, IsBoss() ? force / BossKnockBackDivisor : force);
}

CharacterStatTable EnemyHealth::GetCharacterStats() const {
    return {{CharacterStatType::MaximumHealth, MaximumHealth},
            {CharacterStatType::Armor, Armor},
            {CharacterStatType::MovementSpeed, _enemy->EnemyMovement->GetMovementSpeed()}};
}

bool EnemyHealth::IsBossOrCommander() const {
    return IsBoss() || _enemy->EnemyStatsSo->ClassType == EnemyClassType::Commander;
}

bool EnemyHealth::IsBoss() const {
    return _enemy->EnemyStatsSo->IsBoss();
}

void EnemyHealth::OnCreate() {
    MyCharacterHealth::OnCreate();
    _enemy = &GetNode().Get<Enemy>();
}

void EnemyHealth::OnEnable() {
    Listen<Events::StatsOnEnemyHealthChanged>([this] { UpdateMaximumHealthStat(false); });
    Listen<Events::StatsOnEnemyArmorChanged>([this] { UpdateArmorStat(); });
}

void EnemyHealth::OnDeathEvent() {
    MyCharacterHealth::OnDeathEvent();
    GiveReward();
    // The reward is paid before this, so listeners to the death run after the payout.
    Events::EnemyOnDeath::Trigger(_enemy);
    // A boss raises its own event on top of the general one, so a listener to both hears of a boss
    // twice.
    if (!IsBoss()) return;

    const int level = Engine::TruncateToInt(DungeonRealtimeData::GetValue(StatisticType::HighestDungeonLevel));
    Events::EnemyOnBossDeath::Trigger(_enemy, level, DifficultyManager::CurrentDifficulty());
}

float EnemyHealth::FirstBountyMultiplier() const {
    const DungeonRoomManager* room = _enemy->DungeonRoomManager;
    // Needs a room that is not a boss room and whose first bounty is not yet marked as taken. The
    // flag is only read here. Without the powerup, value_or gives 1, which leaves the rewards
    // unchanged.
    const bool isFirstOfRoom = room && !room->PowerupFirstBounty && room->Room.Type != DungeonRoomType::Boss;
    return isFirstOfRoom ? PowerupManager::GetHeldPowerupStatValue(PowerupType::FirstBounty).value_or(1.0f) : 1.0f;
}

} // namespace MyScript
