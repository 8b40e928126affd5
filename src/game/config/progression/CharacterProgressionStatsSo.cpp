/*
 * Loads what heroes gain at each level: the shared defaults and the experience curve first, then a
 * separate file of level rows for each hero. A row checks the value counts of its own effects as
 * it is read, and the whole list is then held against the curve and the defaults, so those two
 * must be read before the heroes. Loading only proves that a default exists; the number itself is
 * looked up when a stat is asked for its value.
 */
#include "game/config/progression/CharacterProgressionStatsSo.h"

#include "engine/storage/Config.h"
#include "game/progression/experience/CharacterProgressionManager.h"

namespace MyScript {
namespace {

using LevelData = CharacterProgressionLevelData;

// The stat's enumeration type selects the matching default table through the overloads of `Of`, so
// one lambda serves all three lists.
bool HasEveryDefault(const LevelData& row, const CharacterProgressionBaseData& defaults) {
    const auto hasValue = [&](const auto& stat) {
        return stat.IsCustomValue || defaults.Of(stat.Type).Contains(stat.Type);
    };
    return std::ranges::all_of(row.Weapon, hasValue) && std::ranges::all_of(row.Character, hasValue) &&
           std::ranges::all_of(row.Other, hasValue);
}

// An effect that takes more or fewer values than one needs a case here, or the check in the row
// reader rejects its list. Two values for `DwarfWeaponMSSlow` fail, for example, because it takes
// 3.
std::size_t ValueCount(CharacterProgressionCustomType effect) {
    using enum CharacterProgressionCustomType;
    switch (effect) {
        case DwarfWeaponMSSlow:
        case DwarfWeaponASSlow: return 3;
        case BarbarianWeaponDealtMaxHP:
        case WitchWeaponDamageDealt:
        case ElfWeaponAdditionalBeam: return 2;
        default: return 1;
    }
}

void CheckRows(const Engine::ConfigReader& in, const std::vector<LevelData>& rows,
               const CharacterProgressionStatsSo& statsSo) {
    in.Check(std::ssize(rows) == statsSo.ExperienceStatsSo.MaxLevel, {}, "must have one row for each level");
    for (int level = 1; const LevelData& row : rows) {
        const std::string name = fmt::format("level {}", level);
        in.Check(HasEveryDefault(row, statsSo.BaseData), name, "has a stat with neither a value nor a default");
        // The increment sits in the operand that is evaluated first, so the level advances once
        // for each row whatever the rest yields. Row 5 may hold items and effects, while row 6
        // must have both empty.
        in.Check(Engine::Contains(ProgressionMilestones, level++) ||
                     (row.StartingItems.Rewards.empty() && row.CustomStats.empty()),
                 name, "is no milestone, so its items and effects would never be granted");
    }
}

} // namespace

void CharacterProgressionBaseData::Read(Engine::ConfigReader& in) {
    in.Required("WeaponBuffStats", WeaponBuffStats);
    in.Required("CharacterBuffStats", CharacterBuffStats);
    in.Required("OtherBuffStats", OtherBuffStats);
}

template <class StatType>
float LevelData::Stat<StatType>::GetValue() const {
    // The default is fetched on each call and is not stored in `Value`, which means nothing while
    // `IsCustomValue` is false.
    return IsCustomValue ? Value : CharacterProgressionManager::GetDefaultValue(Type);
}

template <class StatType>
void LevelData::Stat<StatType>::Read(Engine::ConfigReader& in) {
    in.Required("Type", Type);
    // The flag records that the key was present, not what it held, so a written 0 counts as custom
    // and is not replaced by the default.
    IsCustomValue = in.Optional("Value", Value);
}

// The template bodies are in this source file, so other files can link only to the versions
// instantiated here. A further stat type needs its own line.
template struct LevelData::Stat<WeaponStatType>;
template struct LevelData::Stat<CharacterStatType>;
template struct LevelData::Stat<OtherBuffStatType>;

void LevelData::WeightStat::Read(Engine::ConfigReader& in) {
    in.Optional("BaseWeight", BaseWeight);
    in.Optional("WeightPerLevel", WeightPerLevel);
}

void LevelData::Read(Engine::ConfigReader& in) {
    in.Optional("Weapon", Weapon);
    in.Optional("Character", Character);
    in.Optional("Other", Other);
    in.Optional("WeaponModifier", WeaponModifier);
    in.Optional("CharacterModifier", CharacterModifier);
    in.Optional("OtherModifier", OtherModifier);
    in.Optional("Weight", Weight);
    in.Optional("Powerup", Powerup);
    in.Optional("StartingItems", StartingItems);
    in.Optional("CustomStats", CustomStats);
    for (const auto& [effect, values] : CustomStats) {
        in.Check(values.size() == ValueCount(effect), "CustomStats",
                 fmt::format("{} takes {} values", effect, ValueCount(effect)));
    }
}

void CharacterProgressionData::Read(Engine::ConfigReader& in) {
    in.Into(Levels);
}

void CharacterProgressionStatsSo::Read(Engine::ConfigReader& in) {
    in.Required("BaseData", BaseData);
    in.Required("ExperienceStatsSo", ExperienceStatsSo);
    in.Required("ExperiencePerCharacterLevel", ExperiencePerCharacterLevel);
    in.Required("BonusDamagePerMaximumLevel", BonusDamagePerMaximumLevel);
    in.Required("BonusMaximumHealthPerMaximumLevel", BonusMaximumHealthPerMaximumLevel);

    for (const CharacterType hero : Engine::Members<CharacterType>()) {
        // The entry is made before `None` is skipped, so that the map holds every member of the
        // enumeration, with an empty list for `None`.
        CharacterProgressionData& data = Heroes[hero];
        if (hero == CharacterType::None) continue;
        Engine::ConfigReader::Open(fmt::format("config/progression/heroes/{}.json", hero), [&](auto& rows) {
            rows.Into(data);
            CheckRows(rows, data.Levels, *this);
        });
    }
}

} // namespace MyScript
