#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// One permanent buff. Both its value and its price grow in a straight line with its level.
struct BaseBuffStat {
    float LvValIncrement = 0.0f;

    /// 0 means no limit.
    int MaxLv = 0;
    int BaseCost = 0;
    int CostIncrement = 0;

    /// An inactive buff is no longer sold, but the levels that a player owns still count.
    bool IsActive = true;
    Sprite Icon;

    void Read(Engine::ConfigReader& in);
};

struct PermanentStatsSo {
    CurrencyType UpgradeCurrencyType = CurrencyType::Gold;
    int ResetStatsCostPerLevel = 0;

    FlatMap<WeaponStatType, BaseBuffStat> BaseWeaponBuffStats;
    FlatMap<OtherBuffStatType, BaseBuffStat> BaseOtherBuffStats;
    FlatMap<CharacterStatType, BaseBuffStat> BaseCharacterBuffStats;

    const auto& Of(WeaponStatType) const { return BaseWeaponBuffStats; }
    const auto& Of(OtherBuffStatType) const { return BaseOtherBuffStats; }
    const auto& Of(CharacterStatType) const { return BaseCharacterBuffStats; }

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
