#pragma once

#include <tuple>

#include "engine/scene/Component.h"
#include "game/core/events/StatEvents.h"
#include "game/stats/registries/StatLedger.h"

namespace MyScript {

/// The families of stats that have modification percentages, and the event that tells of a write to each.
Events::StatsOnWeaponBuffModificationChanged ModificationEventOf(WeaponStatType);
Events::StatsOnCharacterModificationChanged ModificationEventOf(CharacterStatType);
Events::StatsOnOtherBuffModificationChanged ModificationEventOf(OtherBuffStatType);

template <class StatType>
using ModificationEvent = decltype(ModificationEventOf(StatType{}));

template <class StatType>
concept ModifiableStat = requires {
    typename ModificationEvent<StatType>;
};

/// The percentages that amplify every share of a stat in its `BuffRegistry`: at 50 a share counts one and a half times,
/// and at -100 not at all. The type of the stat chooses the family. By the time a write returns, the shares that it
/// affects have been worked out again. Everything is emptied on `GameManagerResetGame`.
class StatsModification final : public Engine::Singleton<StatsModification> {
public:
    template <ModifiableStat StatType>
    static StatLedger<StatType>& Ledger() {
        return std::get<StatLedger<StatType>>(Instance()._families);
    }

    template <ModifiableStat StatType>
    static float Get(StatType type) {
        return Ledger<StatType>().Get(type);
    }

    /// For listening: Stats<WeaponStatType>().At(type).OnValueChanged.
    template <ModifiableStat StatType>
    static StatTotals<StatType>& Stats() {
        return Ledger<StatType>().Stats;
    }

    template <ModifiableStat StatType>
    static void UpdateCharacterBuffCache(StatType type, float value) {
        Write(Ledger<StatType>().CharacterBuff, type, value, value);
    }

    template <ModifiableStat StatType>
    static void UpdatePermanentCache(StatType type, float value) {
        Write(Ledger<StatType>().Permanent, type, value, value);
    }

    template <ModifiableStat StatType>
    static void UpdatePowerupCache(PowerupType powerup, StatType type, float value) {
        Write(Ledger<StatType>().Powerups[powerup], type, value, value);
    }

    /// Throws for an item that has not been through `AddItemCaches`.
    template <ModifiableStat StatType>
    static void UpdateItemCache(const std::string& itemID, StatType type, float value) {
        Write(Ledger<StatType>().Items.At(itemID), type, value, value);
    }

    /// A hero's levels compound: their weapon and character percentages are amplified by the total so far.
    template <ModifiableStat StatType>
    static void UpdateProgressionCache(int level, StatType type, float value) {
        constexpr bool compounds = !std::is_same_v<StatType, OtherBuffStatType>;
        Write(Ledger<StatType>().Progression[level], type, value, compounds ? AddPercentage(value, Get(type)) : value);
    }

private:
    void OnEnable() override;

    template <class StatType>
    static void Write(typename StatLedger<StatType>::Shares& source, StatType type, float raw, float effective) {
        Ledger<StatType>().Add(type, StatLedger<StatType>::Replace(source, type, {raw, effective}));
        ModificationEvent<StatType>::Trigger(type);
    }

    std::tuple<StatLedger<WeaponStatType>, StatLedger<CharacterStatType>, StatLedger<OtherBuffStatType>> _families;
};

} // namespace MyScript
