/*
 * Keeps the totals of each stat family in step with the shares behind them. An update picks the
 * table of its source, Write amplifies the value and stores it, and Add moves the total by the
 * difference. When a modification percentage changes, Reapply writes the stored raw values again.
 * An item needs its tables before its first write and must withdraw its shares before they are
 * dropped.
 */
#include "game/stats/registries/BuffRegistry.h"

#include "game/core/events/FlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/stats/registries/StatsModification.h"

namespace MyScript {
namespace {

/// Follows every addition to a hero stat, whether or not it moved the total.
void TellOfAddition(CharacterStatType type, float delta) {
    using enum CharacterStatType;
    // Read after the ledger has changed, so this is the new total. The two records below are
    // reported outside the dungeon as well.
    const float total = CharacterStats::Get(type);
    if (type == Armor) Events::StatisticOnValueChanged::Trigger(StatisticType::HighestCharacterArmor, total);
    if (type == BlockDamageChance) {
        Events::StatisticOnValueChanged::Trigger(StatisticType::HighestCharacterBlockDamageChance, total);
    }

    // Outside the dungeon the hero has yet to read its stats.
    if (!DungeonGameManager::HasInstance() || !DungeonGameManager::IsInDungeon()) return;
    // Speed and dash send no value with their events, whereas health passes on the change itself,
    // not the total.
    if (type == MovementSpeed) Events::PlayerUpdateMovementSpeed::Trigger();
    if (type == MaximumHealth) Events::PlayerModifyHealth::Trigger(delta);
    if (type == DashCooldownReduction) Events::PlayerUpdateDashCooldownReduction::Trigger();
}

// Adding and removing both come through here, so they cover the same ledgers. The special weapon
// stats are not among them, so items cannot hold shares there.
void ForEachItemLedger(const auto& visit) {
    visit(WeaponBuffStats::Ledger());
    visit(CharacterStats::Ledger());
    visit(OtherBuffStats::Ledger());
    visit(StatsModification::Ledger<WeaponStatType>());
    visit(StatsModification::Ledger<OtherBuffStatType>());
    visit(StatsModification::Ledger<CharacterStatType>());
}

} // namespace

template <class StatType>
void BuffRegistry<StatType>::OnEnable() {
    this->template Listen<Events::GameManagerAfterResetGame>([this] { _ledger.Reset(); });
    // Decided at compile time, so a family without modifications never listens for changes.
    if constexpr (ModifiableStat<StatType>) {
        using Changed = ModificationEvent<StatType>;
        this->template Listen<Changed>([](const Changed& event) { Reapply(event.Type); });
    }
}

template <class StatType>
void BuffRegistry<StatType>::Add(StatType type, float delta) {
    // The ledger comes first, because TellOfAddition reads the total back.
    Ledger().Add(type, delta);
    if constexpr (std::is_same_v<StatType, CharacterStatType>) TellOfAddition(type, delta);
}

template <class StatType>
void BuffRegistry<StatType>::UpdateCharacterBuffCache(StatType type, float value) {
    Write(Ledger().CharacterBuff, type, value);
}

template <class StatType>
void BuffRegistry<StatType>::UpdatePermanentCache(StatType type, float value) {
    Write(Ledger().Permanent, type, value);
}

template <class StatType>
void BuffRegistry<StatType>::UpdatePowerupCache(PowerupType powerup, StatType type, float value) {
    Write(Ledger().Powerups[powerup], type, value);
}

template <class StatType>
void BuffRegistry<StatType>::UpdateProgressionCache(int level, StatType type, float value) {
    Write(Ledger().Progression[level], type, value);
}

template <class StatType>
void BuffRegistry<StatType>::UpdateItemCache(const std::string& itemID, StatType type, float value) {
    // At, not an index, so that a late write for an item already taken off throws instead of
    // bringing its table back.
    Write(Ledger().Items.At(itemID), type, value);
}

template <class StatType>
void BuffRegistry<StatType>::Write(Shares& source, StatType type, float value) {
    float effective = value;
    if constexpr (ModifiableStat<StatType>) effective = AddPercentage(value, StatsModification::Get(type));
    // The share is stored before the total moves, so the total's listeners already find the new
    // one. A raw 10 at 20 percent counts as 12; if the share counted as 8 before, the total rises
    // by 4.
    Add(type, StatLedger<StatType>::Replace(source, type, {value, effective}));
}

// Starts from the raw values, so percentages do not compound: a raw 10 that counted as 12 at 20
// percent becomes 15 at 50 percent, not 18.
template <class StatType>
void BuffRegistry<StatType>::Reapply(StatType type) {
    const auto rewrite = [](Shares& source, StatType stat) {
        // A source that has no share in the stat is left without one.
        if (const auto* share = source.Find(stat)) Write(source, stat, share->Raw);
    };

    // By index, because a total's listener may add a source.
    const auto rewriteEach = [&](auto& sources) {
        for (std::size_t i = 0; i < sources.size(); ++i) rewrite(std::next(sources.begin(), i)->second, type);
    };

    StatLedger<StatType>& ledger = Ledger();
    rewriteEach(ledger.Items);
    rewriteEach(ledger.Powerups);
    rewriteEach(ledger.Progression);
    for (const StatType permanent : Engine::Members<StatType>()) rewrite(ledger.Permanent, permanent);
    rewrite(ledger.CharacterBuff, type);
}

// The member templates are defined only in this file and the header declares these instances
// extern, so a new family needs a line in both places to link.
template class BuffRegistry<CharacterStatType>;
template class BuffRegistry<OtherBuffStatType>;
template class BuffRegistry<WeaponStatType>;
template class BuffRegistry<WeaponSpecialStatType>;

void AddItemCaches(const std::string& itemID) {
    // The index is used for its side effect: it creates an empty table where there is none.
    ForEachItemLedger([&](auto& ledger) { ledger.Items[itemID]; });
}

void RemoveItemCaches(const std::string& itemID) {
    // Erasing leaves the totals alone. A share that has not been set to 0 first would go on
    // counting until the next reset.
    ForEachItemLedger([&](auto& ledger) { ledger.Items.Erase(itemID); });
}

} // namespace MyScript
