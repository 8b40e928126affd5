#pragma once

#include "game/config/items/ItemBaseStatsSo.h"
#include "game/core/BaseExperience.h"

namespace MyScript {

class ItemExperienceInfoReference;

/// One owned item: its level, its experience, and the value of every stat at that level.
/// A weapon's own stats have the run's bonuses in them, so whoever reads one need add nothing.
class ItemStats final : public Engine::Object, public BaseExperience {
public:
    ItemStats(const ItemBaseStatsSo& itemStatsSo, int level);

    /// The copy that a weapon fights with. It shares the stats, and so follows every later change to them, but its
    /// `Level` stays as it is now.
    explicit ItemStats(const ItemStats& source);

    const ItemBaseStatsSo& ItemStatsSo;

    /// The key of its shares in the stat registries.
    const std::string ItemID;

    int Level() const { return _level; }
    void SetLevel(int level);

    const ItemStatTables<float>& Tables() const { return *_tables; }
    float GetWeaponStat(WeaponStatType type) const { return _tables->WeaponStats.At(type); }

    /// A beam's length includes the weapon's range.
    float GetWeaponSpecialStat(WeaponSpecialStatType type) const;

    /// Between these two calls a weapon's stats follow the run's bonuses.
    void RegisterGlobalStatsEvent();
    void UnregisterGlobalStatsEvent();

    /// Shows or hides its experience bar on the HUD.
    void SetShowProgressBar(bool isShown);

    /// The experience level starts at 1 whatever the item's level, and takes that over whenever it rises.
    void SetCurrentLevel(int value) override;

    Engine::Signal<int> OnLevelChanged;

    /// With the experience level, the experience within it, and what it takes to leave it.
    Engine::Signal<int, int, int> OnExperienceValueChanged;

private:
    void UpdateAllStats();
    void UpdateWeaponStat(WeaponStatType type);
    void UpdateWeaponSpecialStat(WeaponSpecialStatType type);

    void OnCurrentExperienceSet() override;
    void OnLevelSet(int previousLevel) override;

    std::shared_ptr<ItemStatTables<float>> _tables;
    int _level;
    Ref<ItemExperienceInfoReference> _itemExperienceInfoReference;
};

} // namespace MyScript
