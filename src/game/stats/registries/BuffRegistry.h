#pragma once

#include "engine/scene/Component.h"
#include "game/stats/registries/StatLedger.h"

namespace MyScript {

/// The run's totals of one family of stats. Nobody sets a total: each source writes its own share, which replaces its
/// earlier one and is amplified by the stat's percentage in `StatsModification`. Writing 0 withdraws a share.
/// Everything is emptied on `GameManagerAfterResetGame`.
template <class StatType>
class BuffRegistry final : public Engine::Singleton<BuffRegistry<StatType>> {
public:
    static float Get(StatType type) { return Ledger().Get(type); }

    /// For listening: Stats().At(type).OnValueChanged.
    static StatTotals<StatType>& Stats() { return Ledger().Stats; }

    static void Add(StatType type, float delta);

    /// Unlike `Add`, tells nobody but the total's own listeners.
    static void Set(StatType type, float value) { Ledger().Set(type, value); }

    static void UpdateCharacterBuffCache(StatType type, float value);
    static void UpdatePermanentCache(StatType type, float value);
    static void UpdatePowerupCache(PowerupType powerup, StatType type, float value);
    static void UpdateProgressionCache(int level, StatType type, float value);

    /// Throws for an item that has not been through `AddItemCaches`.
    static void UpdateItemCache(const std::string& itemID, StatType type, float value);

    static StatLedger<StatType>& Ledger() { return BuffRegistry::Instance()._ledger; }

private:
    using Shares = typename StatLedger<StatType>::Shares;

    void OnEnable() override;

    static void Write(Shares& source, StatType type, float value);
    static void Reapply(StatType type);

    StatLedger<StatType> _ledger;
};

using CharacterStats = BuffRegistry<CharacterStatType>;
using OtherBuffStats = BuffRegistry<OtherBuffStatType>;
using WeaponBuffStats = BuffRegistry<WeaponStatType>;

/// No modification percentage amplifies these.
using WeaponSpecialBuffStats = BuffRegistry<WeaponSpecialStatType>;

extern template class BuffRegistry<CharacterStatType>;
extern template class BuffRegistry<OtherBuffStatType>;
extern template class BuffRegistry<WeaponStatType>;
extern template class BuffRegistry<WeaponSpecialStatType>;

/// Gives an item that is being equipped its empty tables in the weapon, character and other-buff registries and in
/// `StatsModification`.
void AddItemCaches(const std::string& itemID);

/// Drops those tables, once the item has written 0 to its shares.
void RemoveItemCaches(const std::string& itemID);

} // namespace MyScript
