#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Raises a value by a whole percentage: 50 makes it one and a half times as much.
constexpr float AddPercentage(float value, float percentage) {
    return value + percentage * value / 100.0f;
}

/// One stat's total.
template <class StatType>
class EventStat {
public:
    explicit EventStat(StatType type = {}) : _type(type) {}

    float Value() const { return _value; }

    void SetValue(float value) {
        if (value == _value) return;
        _value = value;
        OnValueChanged.Emit(_type, value);
    }

    /// After a real change only.
    Engine::Signal<StatType, float> OnValueChanged;

private:
    StatType _type;
    float _value = 0.0f;
};

/// Has every member of its enumeration, in ascending order.
template <class StatType>
using StatTotals = FlatMap<StatType, EventStat<StatType>>;

/// The books of one registry: what each source gives to each stat, and the totals of it all.
/// A total is never summed afresh: it moves by the change of the share that was written.
template <class StatType>
struct StatLedger {
    struct Share {
        /// As its writer gave it.
        float Raw = 0.0f;

        /// What it added to the total.
        float Effective = 0.0f;
    };
    using Shares = FlatMap<StatType, Share>;

    StatLedger() {
        for (const StatType type : Engine::Members<StatType>()) Stats[type] = EventStat<StatType>(type);
        Reset();
    }

    float Get(StatType type) const { return Stats.At(type).Value(); }
    void Set(StatType type, float value) { Stats.At(type).SetValue(value); }
    void Add(StatType type, float delta) { Set(type, Get(type) + delta); }

    /// Replaces a source's share of a stat, and returns what the total has to move by.
    [[nodiscard]] static float Replace(Shares& source, StatType type, Share share) {
        return share.Effective - std::exchange(source[type], share).Effective;
    }

    void Reset() {
        Items.Clear();
        Powerups.Clear();
        Progression.Clear();
        CharacterBuff.Clear();
        for (auto& [type, total] : Stats) {
            Permanent[type] = {};
            total.SetValue(0.0f);
        }
    }

    StatTotals<StatType> Stats;
    FlatMap<std::string, Shares> Items;
    FlatMap<PowerupType, Shares> Powerups;
    FlatMap<int, Shares> Progression;
    Shares CharacterBuff;
    Shares Permanent;
};

} // namespace MyScript
