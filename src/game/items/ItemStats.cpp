/*
 * Keeps the computed stats of an owned item in step with its level and, for weapons, with the
 * run's bonuses. A change of level recomputes every table through UpdateAllStats, while a change
 * of one bonus, once RegisterGlobalStatsEvent has been called, recomputes only the stat it
 * touches. The tables sit behind a shared pointer, so copies made for fighting see the new values.
 * Experience has its own level, which OnLevelSet carries over to the item's level, and it reaches
 * the HUD bar through OnExperienceValueChanged.
 */
#include "game/items/ItemStats.h"

#include "game/core/KorvUtils.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/ToastDisplayer.h"
#include "game/core/ui/UIManager.h"
#include "game/items/ItemManager.h"
#include "game/stats/StatsManager.h"

namespace MyScript {
namespace {

using Engine::Members;

constexpr float LevelUpToastSeconds = 4.0f;

constexpr OtherBuffStatType WeaponKindBonuses[] = {
    OtherBuffStatType::SwordWeaponDamage,          OtherBuffStatType::AxeWeaponDamage,
    OtherBuffStatType::HammerWeaponDamage,         OtherBuffStatType::DaggerWeaponDamage,
    OtherBuffStatType::BeamBookWeaponDamage,       OtherBuffStatType::LightningBookWeaponDamage,
    OtherBuffStatType::ProjectileBookWeaponDamage, OtherBuffStatType::MeleeWeaponDamage,
    OtherBuffStatType::RangeWeaponDamage,
};

// UpdateWeaponStat looks up each weapon stat here without a fallback, so a new WeaponStatType
// needs an entry.
const FlatMap<WeaponStatType, StatisticType> HighestStatistics{
    {WeaponStatType::Damage, StatisticType::HighestWeaponDamage},
    {WeaponStatType::AttackSpeed, StatisticType::HighestWeaponAttackSpeed},
    {WeaponStatType::Range, StatisticType::HighestWeaponRange},
    {WeaponStatType::CriticalChance, StatisticType::HighestWeaponCriticalChance},
    {WeaponStatType::CriticalDamage, StatisticType::HighestWeaponCriticalDamage},
    {WeaponStatType::LifeSteal, StatisticType::HighestWeaponLifeSteal},
};

} // namespace

ItemStats::ItemStats(const ItemBaseStatsSo& itemStatsSo, int level)
    : BaseExperience(itemStatsSo.ExperienceStatsSo.value_or(ExperienceStatsSo{})),
      ItemStatsSo(itemStatsSo),
      ItemID(KorvUtils::GetUniqueID()),
      _tables(std::make_shared<ItemStatTables<float>>()),
      _level(level) {
    // An item that cannot level up has experience level 0, which sets it apart from one still at
    // its first level.
    if (!itemStatsSo.HasLevelUpProgression()) _currentLevel = 0;
    UpdateAllStats();
}

// The base Object is built afresh, and neither the signals nor the HUD bar are taken over, so the
// copy starts without listeners. The tables are the same object as the source's: calling SetLevel
// on the copy would overwrite the values that the source reads.
ItemStats::ItemStats(const ItemStats& source)
    : Object(),
      BaseExperience(source),
      ItemStatsSo(source.ItemStatsSo),
      ItemID(source.ItemID),
      _tables(source._tables),
      _level(source._level) {}

void ItemStats::SetLevel(int level) {
    _level = level;
    // Listeners run before the tables are recomputed, so in a handler Level() is already new while
    // the stats are still those of the old level.
    OnLevelChanged.Emit(level);
    UpdateAllStats();
}

float ItemStats::GetWeaponSpecialStat(WeaponSpecialStatType type) const {
    const float value = _tables->WeaponSpecialStats.At(type);
    // The range is added on reading and not stored, so the length follows a change of range
    // without an update of its own. A stored 2 with a range of 5 reads as 7.
    return type == WeaponSpecialStatType::BeamBookLength ? value + GetWeaponStat(WeaponStatType::Range) : value;
}

void ItemStats::UpdateAllStats() {
    const auto evaluate = [this](ItemStatList list, auto& values, const auto& stats) {
        // The weapon's own lists are left to the two loops below, which add the run's bonuses to
        // them.
        if (IsWeaponsOwn(list)) return;
        // Goes through all types and not just the configured ones, so that every type has an entry
        // in the table.
        for (const auto type : Members<StatTypeOf<decltype(stats)>>())
            values[type] = stats.ValueOr(type).GetStatValue(_level);
    };
    ForEachStatList(evaluate, *_tables, ItemStatsSo);
    for (const auto type : Members<WeaponStatType>()) UpdateWeaponStat(type);
    for (const auto type : Members<WeaponSpecialStatType>()) UpdateWeaponSpecialStat(type);
}

void ItemStats::UpdateWeaponStat(WeaponStatType type) {
    const FullIncrementStat stat = ItemStatsSo.WeaponStats.ValueOr(type);
    const float value = StatsManager::GetWeaponDetailStatValue(stat, _level, type, ItemStatsSo.Types, true).FinalValue;
    _tables->WeaponStats[type] = value;
    // Every recomputation is reported, higher or not, including the one made by the constructor.
    Events::StatisticOnValueChanged::Trigger(HighestStatistics.At(type), value);
}

void ItemStats::UpdateWeaponSpecialStat(WeaponSpecialStatType type) {
    const FullIncrementStat stat = ItemStatsSo.WeaponSpecialStats.ValueOr(type);
    _tables->WeaponSpecialStats[type] =
        StatsManager::GetWeaponSpecialDetailStatValue(stat, _level, type, true).FinalValue;
}

void ItemStats::RegisterGlobalStatsEvent() {
    if (!ItemStatsSo.IsWeapon()) return;

    for (auto& [type, total] : WeaponBuffStats::Stats())
        total.OnValueChanged.Connect(*this, [this](WeaponStatType changed, float) { UpdateWeaponStat(changed); });
    // Each of these bonuses can only alter damage. No test of the weapon's kind is made here,
    // because UpdateWeaponStat passes the item's types along to the calculation.
    for (const OtherBuffStatType type : WeaponKindBonuses)
        OtherBuffStats::Stats().At(type).OnValueChanged.Connect(*this,
                                                                [this] { UpdateWeaponStat(WeaponStatType::Damage); });
    for (auto& [type, total] : WeaponSpecialBuffStats::Stats())
        total.OnValueChanged.Connect(
            *this, [this](WeaponSpecialStatType changed, float) { UpdateWeaponSpecialStat(changed); });
}

void ItemStats::UnregisterGlobalStatsEvent() {
    const auto disconnect = [this](auto& totals) {
        // Covers every total, not just those that were connected, so it need not mirror the list
        // of weapon kinds.
        for (auto& [type, total] : totals) total.OnValueChanged.Disconnect(*this);
    };
    disconnect(WeaponBuffStats::Stats());
    disconnect(OtherBuffStats::Stats());
    disconnect(WeaponSpecialBuffStats::Stats());
}

void ItemStats::SetCurrentLevel(int value) {
    // OnLevelSet writes the experience level over the item's level, so the starting value of 1 is
    // held back. Otherwise an item created at level 3 could be pulled down to 1.
    if (value != 1) BaseExperience::SetCurrentLevel(value);
}

void ItemStats::OnLevelSet(int previousLevel) {
    if (ItemStatsSo.HasLevelUpProgression()) SetLevel(_currentLevel);
    // Only a rise is announced, so setting a lower or equal level shows no toast.
    if (_currentLevel > previousLevel) {
        const std::string news =
            fmt::format("{} - {} {} -> {}", ItemStatsSo.Name(), Engine::Localization::Translate("General/Level Up"),
                        previousLevel, _currentLevel);
        Events::ToastDisplayer::Trigger(news, ItemStatsSo.IconSprite, false, LayoutPositionType::BottomLeft, false,
                                        LevelUpToastSeconds);
    }
    // Comes last, so the bar is told of the experience after the item has taken its new level.
    OnCurrentExperienceSet();
}

void ItemStats::OnCurrentExperienceSet() {
    OnExperienceValueChanged.Emit(_currentLevel, _currentExperience, NextLevelExperience());
}

void ItemStats::SetShowProgressBar(bool isShown) {
    // An old bar is removed whatever is asked for, so asking twice to show leaves one bar and not
    // two. It is disconnected before it goes back to the pool, since the pool may hand it to
    // another item.
    if (auto* bar = std::exchange(_itemExperienceInfoReference, nullptr).Get()) {
        OnExperienceValueChanged.Disconnect(*bar);
        Engine::Pool::Despawn(*bar);
    }

    const ItemExperiencePanel& panel = ItemManager::Instance().ExperiencePanel;
    if (isShown) {
        auto& bar = Engine::Pool::Spawn(UIManager::ItemExperienceInfoReference, *panel.ItemExperienceInfoContent);
        bar.Icon->Sprite = ItemStatsSo.IconSprite;
        // The signal fires only on the next change, so the present values are pushed by hand.
        bar.OnValueChanged(_currentLevel, _currentExperience, NextLevelExperience());
        OnExperienceValueChanged.Connect(bar, &ItemExperienceInfoReference::OnValueChanged);
        _itemExperienceInfoReference = bar;
    }
    // All items share this strip, so it stays up for as long as any bar is in it, not just this
    // item's.
    panel.ItemExperienceInfoObj->SetActive(!panel.ItemExperienceInfoContent->Children().empty());
}

} // namespace MyScript
