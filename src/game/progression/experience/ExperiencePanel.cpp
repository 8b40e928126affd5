/*
 * Builds the run's experience bar and level label in two separate slots of the HUD and returns
 * references to the parts that change.
 */
#include "game/progression/experience/ExperiencePanel.h"

#include "engine/ui/Ui.h"

namespace MyScript {

using namespace Engine;

ExperiencePanel ExperiencePanel::Build(Node& experienceSlot, Node& levelSlot) {
    constexpr LabelStyle OnBar = Theme::Hud.Sized(16);

    ExperiencePanel panel;
    panel.Slider = Ui::Bar(experienceSlot, "ExperienceSlider", Palette::Blue, {.Anchor = Anchor::Fill, .MinHeight = 1});
    Widget& numbers = Ui::Row(*panel.Slider, "Numbers", {.Anchor = Anchor::Centre, .Gap = 5});
    // The numbers start out empty; `ExperienceManager` fills them in. The slash never changes, so
    // no reference to it is kept.
    panel.CurrentValueText = Ui::Value(numbers, "CurrentValueText", {}, OnBar);
    Ui::Value(numbers, "Slash", "/", OnBar);
    panel.NextLevelText = Ui::Value(numbers, "NextLevelText", {}, OnBar);
    panel.CurrentLevelText = Ui::Value(levelSlot, "CurrentLevelText", {}, Theme::Hud.Left());
    return panel;
}

} // namespace MyScript
