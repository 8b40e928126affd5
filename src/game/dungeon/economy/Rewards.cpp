/*
 * Rolls the configured reward entries and pays them out as currency, items and experience. Each
 * payout follows the same path: roll an amount or a level, adjust it, hand it to a manager or an
 * event, and announce it by a toast or a floating text. Difficulty and buffs enter between the
 * roll and the payment, so what is announced is what was granted. Sums that could outgrow an `int`
 * are made in 64 bits and clamped.
 */
#include "engine/base/Random.h"
#include "game/config/RewardTables.h"
#include "game/core/Events.h"
#include "game/core/services/SoundManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/items/ItemManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/progression/experience/ExperienceManager.h"
#include "game/stats/registries/BuffRegistry.h"

// How the reward tables of the configuration pay out.

namespace MyScript {
namespace {

constexpr auto ToastColumn = LayoutPositionType::BottomLeft;
constexpr float ToastSeconds = 4.0f;

// The upper end is left out of a random roll: 1 to 3 gives 1 or 2. A fixed entry gives its
// `Amount`.
int RollBelowMaximum(const RewardAmount& entry) {
    return entry.IsRandom ? Engine::Random::Shared().Range(entry.MinAmount, entry.MaxAmount) : entry.Amount;
}

// Raises the upper end by one so that it can come up: 1 to 3 is rolled as 1 to 4. The entry is a
// copy, so the table keeps its values, and the sum is made in `long long` because the largest
// `int` plus one would overflow; it is clamped back.
int RollUpToMaximum(RewardAmount entry) {
    entry.MaxAmount = Engine::SaturateToInt(entry.MaxAmount + 1LL);
    return RollBelowMaximum(entry);
}

// An index outside the list, a negative one included, is worth 0 and not an error.
int ValueAt(std::initializer_list<int> values, int index) {
    return index >= 0 && index < std::ssize(values) ? values.begin()[index] : 0;
}

/// `rank` counts the kinds of room, or the classes of enemy, from the mildest up.
int DifficultyBonus(CurrencyType type, CurrencySourceType source, int rank) {
    if (source == CurrencySourceType::DungeonRoomCleared && type == CurrencyType::Gold) {
        const auto& gold = DifficultyManager::GetCurrentDifficultyStats().BonusGold;
        // The place in the list is the rank, 0 for a normal room and 3 for a boss room, so the
        // order must match the one that callers count by.
        return ValueAt({gold.NormalRoomValue, gold.HardRoomValue, gold.ExtremeRoomValue, gold.BossRoomValue}, rank);
    }
    if (source == CurrencySourceType::Monster && type == CurrencyType::Bronze) {
        const auto& bronze = DifficultyManager::GetCurrentDifficultyStats().BonusBronze;
        return ValueAt({bronze.LightEnemyValue, bronze.MediumEnemyValue, bronze.HeavyEnemyValue,
                        bronze.SpecialEnemyValue, bronze.CommanderEnemyValue, bronze.BossEnemyValue},
                       rank);
    }
    return 0;
}

// The order matters. The flat bonus goes in first, so the later steps apply to it as well: 10
// bronze from a monster with a bonus of 2 enters the percentage as 12. The chest multiplier comes
// last and leaves diamonds alone.
float WithBonuses(float amount, CurrencyType type, CurrencySourceType source, int rank) {
    amount += static_cast<float>(DifficultyBonus(type, source, rank));
    if (type == CurrencyType::Bronze)
        amount = AddPercentage(amount, OtherBuffStats::Get(OtherBuffStatType::BronzeBonus));
    if (source == CurrencySourceType::Chest && type != CurrencyType::Diamond)
        amount *= DifficultyManager::GetCurrentDifficultyStats().ChestCurrencyRewardMultiplier;
    return amount;
}

} // namespace

CurrencyAmounts CurrencyRewardsStats::GetReward(CurrencySourceType source, bool shouldShowToast, Vec2 position,
                                                std::string_view additionalText, bool isLocalizeText, int customValue,
                                                float rewardMultiplier, bool isCritical) const {
    CurrencyAmounts granted;
    for (const Stats& entry : Rewards) {
        const float rolled = static_cast<float>(RollUpToMaximum(entry)) * rewardMultiplier;
        // Tested before the bonuses, so an entry that rolled nothing is skipped whole: a flat
        // bonus cannot turn it into a payment, and no message appears. `customValue` below serves
        // as the rank.
        if (rolled <= 0.0f) continue;

        const float amount = granted[entry.Type] = WithBonuses(rolled, entry.Type, source, customValue);
        CurrencyManager::AddCurrency(entry.Type, amount, source);
        if (shouldShowToast) {
            Events::ToastDisplayer::Trigger(entry.Type, amount, additionalText, isLocalizeText, ToastColumn, false,
                                            ToastSeconds);
            SoundManager::PlaySound(SoundType::CoinPickup);
        } else {
            Events::DamageTextCreateCurrencyText::Trigger(entry.Type, amount, position, isCritical);
        }
    }
    return granted;
}

void ItemRewardsStats::GetReward(bool shouldShowToast, ItemSourceType itemSourceType) const {
    for (const Stats& entry : Rewards) {
        const ItemBaseStatsSo& item = entry.Type == ItemRewardType::Chosen
                                          ? ItemManager::GetItemStatsSo(entry.Item)
                                          : ItemManager::GetRandomItemStatsSo(entry.Type);
        // A level of 0 or less, rolled or configured, is raised to 1.
        const int level = std::max(1, entry.IsRandomLevel ? ItemManager::GetRandomItemLevel() : entry.Level);
        const bool wasAdded = static_cast<bool>(Inventory::AddItem(item, itemSourceType, level));

        // A full inventory says so itself, and an item that was refused is not announced as won.
        if (wasAdded && shouldShowToast) Events::ToastDisplayer::Trigger(item, level, ToastColumn, false, ToastSeconds);
    }
}

void ExperienceRewardsStats::GetReward(Vec2 position, float rewardMultiplier, bool isCritical) const {
    // Experience and levels stop short of their maximum when random, unlike currency. The
    // multiplier touches the experience alone, not the levels.
    const int rolled = Engine::RoundToInt(static_cast<float>(RollBelowMaximum(Experience)) * rewardMultiplier);
    const int levels = RollBelowMaximum(Level);
    // The buff is a percentage of the amount already multiplied: 40 rolled with a bonus of 15 adds
    // 6, for 46 in all.
    const int bonus = Engine::RoundToInt(OtherBuffStats::Get(OtherBuffStatType::ExperienceBonus) *
                                         static_cast<float>(rolled) / 100.0f);
    const int amount = Engine::SaturateToInt(std::int64_t{rolled} + bonus);

    Events::DamageTextCreateExperienceText::Trigger(amount, position, isCritical);
    Events::EnemyGiveExperienceReward::Trigger(amount, levels);
}

// Special modes give no progression, and no toast either.
void ExperienceRewardsStats::GetProgressionReward(int levels, float rewardMultiplier) const {
    if (DifficultyManager::IsSpecialMode()) return;

    // Every tenth level of the run makes a level-up worth that much more to the hero.
    const std::int64_t factor = ExperienceManager::Instance().CurrentLevel() / 10 + 1;
    constexpr int FlatExperience = 2;
    std::int64_t sum = 0;
    for (int i = 0; i < levels; ++i) {
        // Each level gets a roll and a rounding of its own. At level 25 the factor is 25 / 10 + 1
        // = 3, so a roll of 4 with a multiplier of 1.5 adds 18.
        sum += Engine::RoundToInt(static_cast<float>(factor * RollBelowMaximum(Experience)) * rewardMultiplier);
        // Added once per level, untouched by the factor and the multiplier.
        sum += DifficultyManager::GetBonusProgressionExperience() + FlatExperience;
    }

    // Clamped once, after the loop, so that no step on the way can overflow.
    const int total = Engine::SaturateToInt(sum);
    Events::PlayerProgressionGiveReward::Trigger(total, 0);
    Events::ToastDisplayer::Trigger(total, 0, ExperienceRewardType::CharacterProgression, ToastColumn, false,
                                    ToastSeconds);
}

} // namespace MyScript
