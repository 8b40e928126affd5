/*
 * Fills a node with pooled rows that describe an item at one level. ShowItemStatRows picks the
 * test for which stats are listed, and ForEachStatList passes each stat list to
 * RowWriter::WriteList. That sends a weapon's own stats, modifications and plain buffs to
 * different writers, since each gets its numbers or its wording in another way. The lines outside
 * the stat lists come last, through WriteExtras.
 */
#include "game/items/detail/ItemStatRows.h"

#include "engine/base/NumberText.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/ui/UIManager.h"
#include "game/items/ItemStats.h"
#include "game/stats/StatsManager.h"

namespace MyScript {
namespace {

using Engine::Pool;
using Engine::NumberText::Plain;

// Looks at the two contributions and not at their sum, so +5 from the level and -5 from bonuses
// still count as growth and the base value is shown.
bool HasGrown(const DetailStat& detail) {
    return detail.LevelValue != 0.0f || detail.GlobalValue != 0.0f;
}

// The comparison function supplies the opening colour tag and this adds the closing one. Note the
// order: comparedWith comes after the value here, but before it in the call.
std::string Coloured(float value, std::string_view unit, float comparedWith, const StatBaseData& stat) {
    return fmt::format("{}{}{}</color>", GetManager::GetTextComparisonColor(comparedWith, value, stat.ColorType),
                       KorvUtils::NumToStr(value), unit);
}

std::string BaseValue(const DetailStat& detail, std::string_view unit) {
    return fmt::format(" | {}{}", Plain(detail.InitialValue), unit);
}

// Keeps references to the content node and the item, so it must not outlive either.
// ShowItemStatRows makes one for each call.
class RowWriter {
public:
    RowWriter(Node& content, const ItemBaseStatsSo& item, int level) : _content(content), _item(item), _level(level) {}

    /// Writes a row for each stat of one list that `isListed`.
    template <class StatType, class IsListed>
    void WriteList(ItemStatList list, const FlatMap<StatType, FullIncrementStat>& stats, IsListed isListed) const {
        if (IsWeaponsOwn(list) && !_item.IsWeapon()) return;
        // Goes through the enum and not the map, so the rows keep the enum's order and a stat that
        // the item doesn't define is still visited, with the default from ValueOr.
        for (const StatType type : Engine::Members<StatType>()) {
            const FullIncrementStat stat = stats.ValueOr(type);
            if (IsWeaponsOwn(list)) {
                // The test is passed on instead of ending the step here, because the beam length
                // gets a row even when it isn't listed.
                WriteOwn(type, stat, isListed(type));
            } else if (isListed(type) && IsModification(list)) {
                WriteModification(type, StatsManager::GetDetailStatValue(stat, _level));
            } else if (isListed(type)) {
                WriteStat(type, true, StatsManager::GetDetailStatValue(stat, _level));
            }
        }
    }

    void WriteExtras() const {
        for (const auto& line : _item.GetOtherStatsValue())
            AddRow().Show(line.TextLocalize, KorvUtils::NumToStr(line.Values.front()));
        for (const auto& line : _item.GetStatusEffectStatsValue()) {
            Engine::TextParameters parameters;
            // The size is read before the new entry goes in, so names count from 1: values 3 and 5
            // become value1 = 3 and value2 = 5.
            for (const float value : line.Values)
                parameters[fmt::format("value{}", parameters.size() + 1)] = Plain(value);
            AddSentence(line.TextLocalize, std::move(parameters));
        }
    }

private:
    // Any other stat type compiles to an empty body. Weapon stats ignore the stat passed in, since
    // WeaponDetail looks it up again.
    template <class StatType>
    void WriteOwn(StatType type, const FullIncrementStat& stat, bool isListed) const {
        if constexpr (std::is_same_v<StatType, WeaponStatType>) {
            if (isListed) WriteStat(type, false, WeaponDetail(type));
        } else if constexpr (std::is_same_v<StatType, WeaponSpecialStatType>) {
            if (!StatsManager::ShouldIncludeWeaponSpecialStat(type, _item.Types)) return;
            const DetailStat detail = StatsManager::GetWeaponSpecialDetailStatValue(stat, _level, type, true);
            if (type == WeaponSpecialStatType::BeamBookLength) return WriteBeamLength(detail);
            if (isListed) WriteStat(type, false, detail);
        }
    }

    template <class StatType>
    void WriteStat(StatType type, bool isBuff, const DetailStat& detail) const {
        const std::string unit = StatsManager::GetStatUnitTypeText(type, isBuff);
        std::string text =
            Coloured(detail.FinalValue, unit, detail.InitialValue, StatsManager::GetBaseStatData(type, isBuff));
        if (HasGrown(detail)) text += BaseValue(detail, unit);
        AddRow().Show(StatsManager::GetStatTypeLocalizeTerm(type, LocalizeTextType::Title, isBuff), text);
    }

    /// A beam reaches as far as the weapon's range, and its own length beyond.
    void WriteBeamLength(const DetailStat& detail) const {
        constexpr auto Length = WeaponSpecialStatType::BeamBookLength;
        const float range = WeaponDetail(WeaponStatType::Range).FinalValue;
        const std::string unit = StatsManager::GetStatUnitTypeText(Length);
        std::string text =
            Coloured(range + detail.FinalValue, unit, range, StatsManager::GetBaseStatData(Length, false));
        // The base also follows a length that hasn't grown, because the number shown includes the
        // range. With range 6 and a base length of 2 the row reads 8, then 2; with length 0 and no
        // growth it reads just 6.
        if (HasGrown(detail) || detail.FinalValue > 0.0f) text += BaseValue(detail, unit);
        AddRow().Show(StatsManager::GetStatTypeLocalizeTerm(Length, LocalizeTextType::Title), text);
    }

    template <class StatType>
    void WriteModification(StatType type, const DetailStat& detail) const {
        const std::string title = GetManager::GetTextColor(GetManager::TextColor::Positive) +
                                  StatsManager::GetStatTypeTranslationText(type, LocalizeTextType::Title, true) +
                                  "</color>";
        // The value has no unit of its own. 12 grown from 10 becomes "12% | 10", and the sentence
        // closes it with the last sign; without growth it is just the number.
        std::string value =
            Coloured(detail.FinalValue, {}, detail.InitialValue, StatsManager::GetBaseStatData(type, true));

        // The sentence brings the last percent sign.
        if (HasGrown(detail)) value += "%" + BaseValue(detail, {});
        AddSentence("Stat/Stat Modification", {{"value1", title}, {"value2", value}});
    }

    // Reads the stat from the item itself, so the beam length can ask for the range while another
    // list is being written.
    DetailStat WeaponDetail(WeaponStatType type) const {
        return StatsManager::GetWeaponDetailStatValue(_item.WeaponStats.ValueOr(type), _level, type, _item.Types, true);
    }

    StatContainerReference& AddRow() const { return Pool::Spawn(UIManager::StatContainerReference, _content); }

    void AddSentence(std::string_view term, Engine::TextParameters parameters) const {
        Pool::Spawn(UIManager::TextLocalizeParamReference, _content).TextLocalize->SetTerm(term, std::move(parameters));
    }

    Node& _content;
    const ItemBaseStatsSo& _item;
    int _level;
};

} // namespace

void ShowItemStatRows(Node& content, const ItemBaseStatsSo& item, int level, const ItemStats* owned) {
    // Rows from the last item go back to the pool first, or the new ones would be added below
    // them.
    Pool::DespawnChildren(content);

    const RowWriter writer(content, item, level);
    // The owned item's values only decide whether a row appears. The numbers in it are still
    // worked out from the definition and the level, so a defined stat whose owned value is 0 gets
    // no row.
    const auto writeOwned = [&](ItemStatList list, const auto& stats, const auto& values) {
        writer.WriteList(list, stats, [&](auto type) { return values.At(type) != 0.0f; });
    };
    const auto writeDefined = [&](ItemStatList list, const auto& stats) {
        writer.WriteList(list, stats, [&](auto type) { return !stats.ValueOr(type).IsNull(); });
    };
    if (owned) {
        ForEachStatList(writeOwned, item, owned->Tables());
    } else {
        ForEachStatList(writeDefined, item);
    }
    writer.WriteExtras();
}

} // namespace MyScript
