/*
 * Declares the singleton that ties the buff panel to its manager, with a map of rows for each stat
 * family.
 */
#pragma once

#include <tuple>

#include "game/progression/buffs/PermanentBuffPanel.h"

namespace MyScript {

class PermanentBuffContainerReference;

/// Keeps the menu's buff step true to `PermanentBuffManager`, and hands its taps on.
class PermanentBuffScreen final : public Engine::Singleton<PermanentBuffScreen> {
public:
    // The stat's type picks the map and its value picks the row. Rows exist only once `OnCreate`
    // has run.
    template <class StatType>
    PermanentBuffContainerReference& RowOf(StatType type) const {
        return *std::get<Rows<StatType>>(_rows).At(type);
    }

    PermanentBuffPanel Panel;

private:
    template <class StatType>
    using Rows = FlatMap<StatType, Ref<PermanentBuffContainerReference>>;

    void OnCreate() override;
    void OnEnable() override;

    template <class StatType>
    void AddRow(StatType type);
    void UpdateSingle(auto type);
    void UpdateResetStatsCost();
    void UpdateAll();

    // `std::get` finds a map by its type, which works only while the three map types differ.
    std::tuple<Rows<WeaponStatType>, Rows<CharacterStatType>, Rows<OtherBuffStatType>> _rows;
};

} // namespace MyScript
