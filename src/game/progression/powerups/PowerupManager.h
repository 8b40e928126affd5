#pragma once

#include <optional>
#include <span>

#include "engine/scene/Component.h"
#include "game/config/SharedRecords.h"
#include "game/config/progression/PowerupStatsSo.h"
#include "game/progression/powerups/OwnedPowerupsPanel.h"

namespace MyScript {

class PowerupInfoContainerReference;
class PowerupReference;

/// Knows every powerup, and which ones the hero has in this run. `PowerupOffer` deals them at each level-up, and
/// `PowerupCards` keeps the cards that grant them at the start.
class PowerupManager final : public Engine::Singleton<PowerupManager> {
public:
    using PowerupStat = MyScript::PowerupStat;
    using Definition = PowerupStatsSo::PowerupBaseStats;

    PowerupManager();

    // Definitions

    static const Definition& BaseStats(PowerupType type) { return Instance().StatsSo.PowerupStats.At(type); }
    static Sprite GetPowerupIcon(PowerupType type) { return BaseStats(type).Icon; }
    static RarityType GetPowerupRarirtyType(PowerupType type) { return BaseStats(type).RarityType; }
    static Engine::Color GetPowerupRarityColor(PowerupType type);
    static int GetPowerupMaxLevel(PowerupType type) { return BaseStats(type).MaxLevel; }
    static bool IsPowerupChoosable(PowerupType type) { return BaseStats(type).IsActive; }

    static std::string GetTitleLocalizeTerm(PowerupType type);
    static std::string GetTitleLocalizeText(PowerupType type);

    /// The term that describes the custom numbers.
    static std::string GetDescriptionLocalizeText(PowerupType type);

    /// A line for each stat, at the run level.
    static std::string GetDescriptionText(PowerupType type);

    /// "--" when there is no maximum.
    static std::string GetPowerupMaxLevelText(PowerupType type);
    static void SetPowerupContainer(PowerupReference& reference, PowerupType type, int level);

    // The run

    static int GetPowerupLevel(PowerupType type) { return Instance()._levels.ValueOr(type); }
    static bool IsPowerupAvailable(PowerupType type) { return GetPowerupLevel(type) > 0; }
    static bool IsPowerupMaxLevel(PowerupType type) { return BaseStats(type).IsMaxLevel(GetPowerupLevel(type)); }
    static float GetCustomPowerupStatValue(PowerupType type, int index);

    /// The same, while the hero holds the powerup, and nothing otherwise.
    static std::optional<float> GetHeldPowerupStatValue(PowerupType type, int index = 0);

    /// False for what the current hero never gets.
    static bool IsPowerupValidWithCharacter(PowerupType type);
    static bool IsPowerupValidWithCharacter(std::span<const PowerupType> types);

    /// What the selected hero's levels bring to offers, and then what the hero itself does.
    static std::vector<const PowerupBaseStats*> GetHeroBonuses();

    /// Raises a powerup, even past its maximum, and puts its stats in force.
    static void AddPowerup(PowerupType type, int level);

    // These change the number alone.
    static void SetPowerupLevel(PowerupType type, int level) { Instance()._levels[type] = level; }
    static void AddPowerupLevel(PowerupType type, int levels);

    PowerupStatsSo StatsSo;
    OwnedPowerupsPanel Panel;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowOwned(PowerupType type);
    void Reset();

    FlatMap<PowerupType, int> _levels;
    FlatMap<PowerupType, Ref<PowerupInfoContainerReference>> _activePowerupReferences;
};

} // namespace MyScript
