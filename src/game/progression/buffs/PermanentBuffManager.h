#pragma once

#include <tuple>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/config/progression/PermanentStatsSo.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/dungeon/economy/Purchase.h"

namespace MyScript {

struct PermanentBuffData;

/// The stat upgrades that are bought between runs, and kept. The type of the stat chooses the family: weapon, character
/// or other. `PermanentBuffScreen` sells them.
class PermanentBuffManager final : public Engine::Singleton<PermanentBuffManager> {
public:
    PermanentBuffManager();

    /// Visits the stat type of every buff, hidden ones too: weapon, then character, then other.
    static void EachBuff(const auto& visit) {
        const PermanentStatsSo& statsSo = Instance().StatsSo;
        for (const auto& buff : statsSo.BaseWeaponBuffStats) visit(buff.first);
        for (const auto& buff : statsSo.BaseCharacterBuffStats) visit(buff.first);
        for (const auto& buff : statsSo.BaseOtherBuffStats) visit(buff.first);
    }

    template <class StatType>
    static const BaseBuffStat& BaseStat(StatType type) {
        return Instance().StatsSo.Of(type).At(type);
    }

    template <class StatType>
    static int GetLevel(StatType type) {
        return Levels<StatType>().At(type);
    }

    /// Here and in `GetUpgradeCost`, a level of 0 stands for the present one.
    template <class StatType>
    static float GetValue(StatType type, int level = 0) {
        return BaseStat(type).LvValIncrement * static_cast<float>(level > 0 ? level : GetLevel(type));
    }

    template <class StatType>
    static bool IsMaxLevel(StatType type) {
        return BaseStat(type).MaxLv != 0 && GetLevel(type) >= BaseStat(type).MaxLv;
    }

    /// The price of going from a level to the next.
    template <class StatType>
    static int GetUpgradeCost(StatType type, int level = 0) {
        const std::int64_t from = level > 0 ? level : GetLevel(type);
        return Engine::SaturateToInt(BaseStat(type).BaseCost + from * BaseStat(type).CostIncrement);
    }

    template <class StatType>
    static int GetTotalUpgradeCost(StatType type, int levelA, int levelB) {
        return SumOfPrices(BaseStat(type), levelA, levelB);
    }

    template <class StatType>
    static ErrorType CanUpgrade(StatType type) {
        if (IsMaxLevel(type)) return ErrorType::MaximumLevelReached;
        return Purchase::CanPay(GetUpgradeCurrency(), GetUpgradeCost(type));
    }

    template <class StatType>
    static void OnUpgradeButtonClick(StatType type) {
        if (Purchase::Refuse(CanUpgrade(type))) return;
        const int cost = GetUpgradeCost(type);
        SetStatLevel(type, Engine::SaturateToInt(GetLevel(type) + 1LL));
        PayForUpgrade(cost);
    }

    /// Ignores a stat that has no buff.
    template <class StatType>
    static void SetStatLevel(StatType type, int level) {
        if (!Levels<StatType>().Contains(type)) return;
        Levels<StatType>().At(type) = level;
        Events::PermanentBuffOnStatChanged<StatType>::Trigger(type, level);
    }

    // The reset charges a fee for each level, and then gives back what the levels cost at today's prices.
    static int GetResetStatsCost();
    static int GetResetStatsRefund();
    static ErrorType CanResetStats();
    static void OnResetStatsButtonClick();

    static CurrencyType GetUpgradeCurrency() { return Instance().StatsSo.UpgradeCurrencyType; }
    static ErrorType ValidatePermanentBuffSelection();

    static PermanentBuffData GetSaveData();
    static PermanentBuffData GetDefaultSaveData();
    static void SetSaveData(const PermanentBuffData& data);

    PermanentStatsSo StatsSo;

private:
    void OnCreate() override;
    void OnEnable() override;

    template <class StatType>
    static FlatMap<StatType, int>& Levels() {
        return std::get<FlatMap<StatType, int>>(Instance()._levels);
    }

    static int SumOfPrices(const BaseBuffStat& buff, int levelA, int levelB);
    static void PayForUpgrade(int cost);

    std::tuple<FlatMap<WeaponStatType, int>, FlatMap<CharacterStatType, int>, FlatMap<OtherBuffStatType, int>> _levels;
};

} // namespace MyScript
