/*
 * Fills a window with a variable number of stat rows and sentences. DynamicTextStats gathers the
 * content first, for instance from a powerup, and UpdateModal then spawns one pooled child for
 * each entry. CloseModal hands those children back before the window itself goes.
 */
#include "game/core/modals/DynamicTextModal.h"

#include "engine/base/NumberText.h"
#include "game/core/GetManager.h"
#include "game/core/ui/UIManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/StatsManager.h"

namespace MyScript {

using namespace Engine;

DynamicTextStats::DynamicTextStats(PowerupType type) {
    const int level = PowerupManager::GetPowerupLevel(type);
    const auto& powerup = PowerupManager::BaseStats(type);
    const Color positive = GetManager::Colors().PositiveColor;

    powerup.EachStat([&](auto statType, const FullIncrementStat& stat) {
        const float value = stat.GetStatValue(level);
        const std::string text = StatsManager::GetPlusMinusText(value) + NumberText::Plain(value) +
                                 StatsManager::GetStatUnitTypeText(statType, true);
        StatContainers.push_back(
            {.LocalizeTextTerm = StatsManager::GetStatTypeLocalizeTerm(statType, LocalizeTextType::Title, true),
             .ValueText = RichText::Colored(text, positive)});
    });
    // Without custom stats there are no numbers to put in the description, so no sentence is
    // added.
    if (powerup.CustomStats.empty()) return;

    auto& description = TextLocalizeParams.emplace_back();
    description.LocalizeTextTerm = PowerupManager::GetDescriptionLocalizeText(type);
    for (std::size_t i = 0; i < powerup.CustomStats.size(); ++i) {
        const std::string value = NumberText::Plain(powerup.GetShownCustomValue(i, level));
        // Names count from zero: two custom stats fill {value0} and {value1}. A modal's
        // ModalValues differ, as their first name is plain {value}.
        description.Params[fmt::format("value{}", i)] = RichText::Colored(value, positive);
    }
}

void DynamicTextModal::Build(Node& root) {
    auto& modal = root.Add<DynamicTextModal>();
    modal.ContentTransform = Ui::List(modal.BuildWindow(600), "ContentTransform").GetNode();
}

void DynamicTextModal::UpdateModal(std::string_view titleText, const DynamicTextStats& dynamicTextStats,
                                   bool isTextLocalize, bool shouldQuickClose) {
    SetText(titleText, isTextLocalize);
    // The fields unpack as term, middle, value, but Show takes the value before the middle text.
    for (const auto& [term, middle, value] : dynamicTextStats.StatContainers)
        Pool::Spawn(UIManager::StatContainerReference, *ContentTransform).Show(term, value, middle);
    for (const auto& [term, parameters] : dynamicTextStats.TextLocalizeParams)
        Pool::Spawn(UIManager::TextLocalizeParamReference, *ContentTransform).TextLocalize->SetTerm(term, parameters);
    SetDimmedButton(shouldQuickClose);
}

void DynamicTextModal::CloseModal() {
    // The window is reused and UpdateModal only appends, so rows left here would appear above
    // those of the next opening.
    Pool::DespawnChildren(*ContentTransform);
    Modal::CloseModal();
}

} // namespace MyScript
