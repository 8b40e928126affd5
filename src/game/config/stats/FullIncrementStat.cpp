/*
 * Computes a number that grows with a level: the level is cut to whole steps, capped, and turned
 * into a count of increments on top of the base value.
 */
#include "game/config/stats/FullIncrementStat.h"

#include "engine/storage/Config.h"

namespace MyScript {
namespace {

// Integer division drops the unfinished step, so with an interval of 5, level 12 counts as 10 and
// level 4 as 0. An interval of 0 has to be caught first, as it would divide by zero.
int SteppedLevel(int level, int interval) {
    return interval == 0 ? level : interval * (level / interval);
}

} // namespace

float FullIncrementStat::GetStatValue(int level) const {
    // A type without a rule yields 0, not the bare `Value`.
    const bool hasRule = Type == StatIncrementType::Add || Type == StatIncrementType::Multiply;
    return hasRule ? Value + GetStatIncrementValue(level) : 0.0f;
}

float FullIncrementStat::GetStatIncrementValue(int level) const {
    const int stepped = SteppedLevel(level, LvInterval);
    // Level 1 is the base and adds nothing, hence the minus one, which is done in 64 bits so that
    // it cannot overflow. A `Value` of 200 with 10 under `Multiply` adds 60 at level 4.
    const auto increments = static_cast<float>((MaxLv > 0 ? std::min(stepped, MaxLv) : stepped) - 1LL);
    switch (Type) {
        case StatIncrementType::Add: return IncrementValue * increments;
        case StatIncrementType::Multiply: return Value * IncrementValue * increments / 100.0f;
    }
    return 0.0f;
}

bool FullIncrementStat::IsMaxLevel(int level) const {
    // The stepped level is compared, so with an interval of 5 and a cap of 10, levels 11 to 14 are
    // not yet past it, but 15 is.
    return IncrementValue == 0.0f || (MaxLv > 0 && SteppedLevel(level, LvInterval) > MaxLv);
}

bool FullIncrementStat::IsNull() const {
    return Value == 0.0f && IncrementValue == 0.0f && MaxLv == 0 && LvInterval == 0;
}

void FullIncrementStat::Read(Engine::ConfigReader& in) {
    in.Required("Value", Value);
    in.Optional("MaxLv", MaxLv);
    in.Optional("LvInterval", LvInterval);
    in.Optional("IncrementValue", IncrementValue);
    in.Optional("Type", Type);
    in.Check(LvInterval >= 0, "LvInterval", "must not be negative");
}

} // namespace MyScript
