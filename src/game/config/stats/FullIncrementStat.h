#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// A number that grows with a level. In a file, all but `Value` may be left out.
struct FullIncrementStat {
    /// At level 1.
    float Value = 0.0f;

    /// 0 or less means no cap.
    int MaxLv = 0;

    /// Levels count only in whole steps of this size, so those below the first step count as level 0.
    int LvInterval = 0;

    /// For each counted level: flat under `Add`, and in percent of `Value` under `Multiply`.
    float IncrementValue = 0.0f;
    StatIncrementType Type = StatIncrementType::Add;

    float GetStatValue(int level) const;

    /// What the level adds to `Value`.
    float GetStatIncrementValue(int level) const;

    /// The number never grows, or the level is past its cap. At the cap itself this is still false.
    bool IsMaxLevel(int level) const;

    /// All four numbers are 0, which stands for a stat that is absent.
    bool IsNull() const;

    void Read(Engine::ConfigReader& in);
};

/// A stat at one level, taken apart for display: `FinalValue` is the sum of the other three.
struct DetailStat {
    float InitialValue = 0.0f;
    float LevelValue = 0.0f;
    float FinalValue = 0.0f;
    float GlobalValue = 0.0f;
};

} // namespace MyScript
