/*
 * Loads the styles of the floating combat texts and the settings they share. Each style checks its
 * own timing as it is read, before the limit on their number is checked.
 */
#include "game/config/stats/CombatTextSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

void FloatingTextStyle::Read(Engine::ConfigReader& in) {
    in.Required("Color", Color);
    in.Optional("Size", Size);
    in.Required("Lifetime", Lifetime);
    in.Required("PopTime", PopTime);
    in.Required("FadeTime", FadeTime);
    in.Required("Rise", Rise);
    in.Required("Drift", Drift);
    in.Check(PopTime > 0.0f, "PopTime", "must be above 0");
    in.Check(FadeTime > 0.0f, "FadeTime", "must be above 0");
    // The pop and the fade may touch but not overlap: with 0.25 and 0.5 seconds, a lifetime of
    // 0.75 passes and 0.5 fails.
    in.Check(Lifetime >= PopTime + FadeTime, "Lifetime", "must leave time to pop and to fade");
}

void CombatTextSo::Read(Engine::ConfigReader& in) {
    in.Required("HealThreshold", HealThreshold);
    in.Required("NormalTextSize", NormalTextSize);
    in.Required("CriticalTextSize", CriticalTextSize);
    in.Required("MostTexts", MostTexts);
    in.Required("NormalDamageNumber", NormalDamageNumber);
    in.Required("BlockDamageNumber", BlockDamageNumber);
    in.Required("LevelUpDamageNumber", LevelUpDamageNumber);
    // At 0 there would be no oldest text for a new one to replace.
    in.Check(MostTexts > 0, "MostTexts", "must be above 0");
}

} // namespace MyScript
