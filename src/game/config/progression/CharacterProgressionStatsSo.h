#pragma once

#include <array>

#include "game/config/RewardTables.h"
#include "game/config/SharedRecords.h"
#include "game/config/progression/ExperienceStatsSo.h"

namespace MyScript {

/// The only levels whose rows may hold starting items and a hero's own effects.
inline constexpr std::array ProgressionMilestones{5, 10, 15, 20};

/// What a level gives of a stat when its row names no value.
struct CharacterProgressionBaseData {
    FlatMap<WeaponStatType, float> WeaponBuffStats;
    FlatMap<CharacterStatType, float> CharacterBuffStats;
    FlatMap<OtherBuffStatType, float> OtherBuffStats;

    const auto& Of(WeaponStatType) const { return WeaponBuffStats; }
    const auto& Of(CharacterStatType) const { return CharacterBuffStats; }
    const auto& Of(OtherBuffStatType) const { return OtherBuffStats; }

    void Read(Engine::ConfigReader& in);
};

/// What a hero gains for good on reaching one level.
struct CharacterProgressionLevelData {
    /// In a file, an entry is custom when it has a `Value`.
    template <class StatType>
    struct Stat {
        StatType Type{};
        bool IsCustomValue = false;
        float Value = 0.0f;

        float GetValue() const;
        void Read(Engine::ConfigReader& in);
    };

    using WeaponStat = Stat<WeaponStatType>;
    using CharacterStat = Stat<CharacterStatType>;
    using OtherBuffStat = Stat<OtherBuffStatType>;

    struct WeightStat {
        int BaseWeight = 0;
        int WeightPerLevel = 0;

        void Read(Engine::ConfigReader& in);
    };

    std::vector<WeaponStat> Weapon;
    std::vector<CharacterStat> Character;
    std::vector<OtherBuffStat> Other;

    // Modification percentages.
    FlatMap<WeaponStatType, float> WeaponModifier;
    FlatMap<CharacterStatType, float> CharacterModifier;
    FlatMap<OtherBuffStatType, float> OtherModifier;

    WeightStat Weight;
    PowerupBaseStats Powerup;
    ItemRewardsStats StartingItems;

    /// The hero's own effects, each with its values.
    FlatMap<CharacterProgressionCustomType, std::vector<float>> CustomStats;

    /// Visits (type, value): weapon stats, then character stats, then the others.
    void EachStat(const auto& visit) const {
        for (const auto& stat : Weapon) visit(stat.Type, stat.GetValue());
        for (const auto& stat : Character) visit(stat.Type, stat.GetValue());
        for (const auto& stat : Other) visit(stat.Type, stat.GetValue());
    }

    void EachModifier(const auto& visit) const {
        for (const auto& [type, value] : WeaponModifier) visit(type, value);
        for (const auto& [type, value] : CharacterModifier) visit(type, value);
        for (const auto& [type, value] : OtherModifier) visit(type, value);
    }

    void Read(Engine::ConfigReader& in);
};

struct CharacterProgressionData {
    /// Level n is row n - 1.
    std::vector<CharacterProgressionLevelData> Levels;

    void Read(Engine::ConfigReader& in);
};

struct CharacterProgressionStatsSo {
    CharacterProgressionBaseData BaseData;
    struct ExperienceStatsSo ExperienceStatsSo;

    /// Earned for each level gained in a run.
    ExperienceRewardsStats ExperiencePerCharacterLevel;

    // For each level above the curve's `MaxLevel`.
    float BonusDamagePerMaximumLevel = 0.0f;
    float BonusMaximumHealthPerMaximumLevel = 0.0f;

    /// Has every member of `CharacterType` in order, and no rows for `None`. Each hero's rows are a file of their own.
    FlatMap<CharacterType, CharacterProgressionData> Heroes;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
