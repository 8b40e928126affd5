#pragma once

#include "game/config/stats/StatsSo.h"
#include "game/stats/StatsManager.h"
#include "game/stats/panels/StatisticsPanel.h"

namespace MyScript {

struct StatisticData;

/// What the player has done over all runs. Every change is saved.
class Statistics final : public Engine::Singleton<Statistics> {
public:
    /// One tracked value, of a lifetime or of a run.
    class ValueStat {
    public:
        ValueStat() = default;
        ValueStat(StatisticType type, enum NewValueType rule, float value = 0.0f)
            : Type(type), NewValueType(rule), _value(value) {}

        float Value() const { return _value; }
        void SetValue(float value);

        /// Takes a new value by this statistic's rule.
        void Modify(float value);

        StatisticType Type{};
        enum NewValueType NewValueType {};

        /// After every assignment, even of the same value.
        Engine::Signal<StatisticType, float> OnValueChanged;

    private:
        float _value = 0.0f;
    };

    Statistics();

    static const FlatMap<StatisticType, StatisticStatsSo::Stat>& BaseStats() { return Instance().StatsSo.BaseStat; }

    static float GetValue(StatisticType type) { return Instance()._values.At(type).Value(); }
    static void SetValue(StatisticType type, float value) { Instance()._values.At(type).SetValue(value); }
    static void ModifyValue(StatisticType type, float value) { Instance()._values.At(type).Modify(value); }

    /// Empty for anything but a title or a description.
    static std::string GetLocalizeTerm(StatisticType type, LocalizeTextType kind);

    static StatisticData GetSaveData();
    static StatisticData GetDefaultSaveData();
    static void SetSaveData(const StatisticData& record);

    const StatisticStatsSo StatsSo;
    StatisticsPanel Panel;

private:
    void OnCreate() override;
    void OnEnable() override;

    void AddRow(ValueStat& stat);
    void ShowPanel(bool isShown);

    FlatMap<StatisticType, ValueStat> _values;
};

} // namespace MyScript
