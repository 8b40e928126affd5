#pragma once

#include <span>

#include "game/config/stats/FullIncrementStat.h"
#include "game/config/stats/StatsSo.h"
#include "game/stats/panels/StatsPanel.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {

class StatContainerReference;

/// Which of a stat's texts a term names. A description, or `Global` for a weapon bonus, is a sentence about "{value}".
NAMED_ENUM(LocalizeTextType, Title = 0, Description = 5, Global = 10);

/// Knows how every stat is named, shown and raised by the run's bonuses. It keeps the stats panel up to date, turns
/// four totals into the heroes' damage bonuses, and tells enemies and the shop when theirs change.
///
/// What takes a `StatType` serves all four families of stats. `isBuffStat` asks for the global bonus to a weapon stat
/// or a weapon-special stat rather than an item's own, and makes no difference to the other two families.
class StatsManager final : public Engine::Singleton<StatsManager> {
public:
    using LocalizeTextType = MyScript::LocalizeTextType;
    using ItemTypes = std::span<const ItemType>;

    StatsManager();

    // Values at a level. They read the registries as they are now, so ask again when a total changes.

    /// Without a global part, as for hero stats, run-wide buffs and modification percentages.
    static DetailStat GetDetailStatValue(const FullIncrementStat& stat, int level);
    static DetailStat GetWeaponDetailStatValue(const FullIncrementStat& stat, int level, WeaponStatType type,
                                               ItemTypes itemTypes, bool applyGlobalStats);
    static DetailStat GetWeaponSpecialDetailStatValue(const FullIncrementStat& stat, int level,
                                                      WeaponSpecialStatType type, bool applyGlobalStats);

    /// What the run's bonus adds to a stat whose level-1 value is `defaultValue`.
    static float GetWeaponGlobalStatValue(WeaponStatType type, float defaultValue);
    static float GetWeaponSpecialGlobalStatValue(WeaponSpecialStatType type, float defaultValue);

    /// The sum of the damage percentages of all these kinds of weapon.
    static float GetWeaponDamageBuffValue(ItemTypes itemTypes);

    /// Whether such a weapon has any use for the stat.
    static bool ShouldIncludeWeaponSpecialStat(WeaponSpecialStatType type, ItemTypes itemTypes);

    // Names and units

    static const StatBaseData& GetBaseStatData(WeaponStatType type, bool isBuffStat);
    static const StatBaseData& GetBaseStatData(WeaponSpecialStatType type, bool isBuffStat);
    static const StatBaseData& GetBaseStatData(CharacterStatType type, bool isBuffStat = false);
    static const StatBaseData& GetBaseStatData(OtherBuffStatType type, bool isBuffStat = false);

    template <class StatType>
    static std::string GetStatTypeLocalizeTerm(StatType type, LocalizeTextType kind, bool isBuffStat = false) {
        if (!Engine::IsDefined(kind)) return {};
        return fmt::format("Stat/{}{}/{}", TermPrefix(type, isBuffStat), type, kind);
    }

    template <class StatType>
    static std::string GetStatTypeTranslationText(StatType type, LocalizeTextType kind, bool isBuffStat = false) {
        return Engine::Localization::Translate(GetStatTypeLocalizeTerm(type, kind, isBuffStat));
    }

    /// "%", "s" or nothing.
    static std::string GetStatUnitTypeText(StatUnitType unit);

    template <class StatType>
    static std::string GetStatUnitTypeText(StatType type, bool isBuffStat = false) {
        return GetStatUnitTypeText(GetBaseStatData(type, isBuffStat).StatUnitType);
    }

    /// "+" above 0. A negative number brings its own sign.
    static std::string GetPlusMinusText(float value) { return value > 0.0f ? "+" : ""; }

    // Heroes

    /// The percentage of damage that Lyra, the Knight, the Barbarian, the Witch, the Dwarf or the Elf gains for each
    /// point of what that hero converts, with the milestones it has reached. It need not be the selected hero.
    static float GetDamageConversionRate(CharacterType hero);

    struct StatsSo StatsSo;
    StatsPanel Panel;

private:
    void OnEnable() override;
    void OnStart() override;

    template <class StatType>
    void AddBonusRows(const StatBaseTable<StatType>& table, std::string_view heading);

    template <class StatType>
    void AddModificationRows(const StatBaseTable<StatType>& table);

    void AddCharacterRows();
    void ShowCharacterStat(CharacterStatType type, std::string_view text);
    void OnCharacterStatValueChanged(CharacterStatType type, float value);
    void OnResetGame();

    static std::string_view TermPrefix(WeaponStatType, bool isBuff) { return isBuff ? "Weapon/Bonus" : "Weapon/"; }
    static std::string_view TermPrefix(WeaponSpecialStatType, bool) { return "WeaponSpecial/"; }
    static std::string_view TermPrefix(CharacterStatType, bool) { return "Character/"; }
    static std::string_view TermPrefix(OtherBuffStatType, bool) { return "OtherBuff/"; }

    FlatMap<CharacterStatType, Ref<StatContainerReference>> _characterRows;

    /// Has every bonus row write itself again.
    Engine::Signal<> _onRefresh;
};

} // namespace MyScript
