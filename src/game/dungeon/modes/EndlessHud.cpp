/*
 * Builds the endless mode's widgets under the given parent and returns a struct of references to
 * them. The panel and the button both come out hidden, so whoever holds the struct has to show
 * them.
 */
#include "game/dungeon/modes/EndlessHud.h"

#include "engine/ui/Ui.h"

namespace MyScript {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;

EndlessHud EndlessHud::Build(Node& parent) {
    using Engine::Anchor;
    EndlessHud hud;

    auto& info = Ui::Plate(parent, "FloorInfoObj", {.Anchor = Anchor::Top, .Offset = {0, 12}, .Width = 400, .Gap = 4},
                           Engine::Flow::Column);
    auto& line = Ui::Row(info, "Line", {.Align = Engine::Align::Centre});
    // This label takes the width that its fixed neighbours leave, so a longer phase name does not
    // push the time or the count aside.
    hud.TimerLabel = Ui::Label(line, "TimerLabel", {}, Theme::Body.Sized(20).OneLine(), {.Grow = 1});
    hud.TimerTimeLeft = Ui::Value(line, "TimerTimeLeft", {}, Theme::Number.In(Engine::Palette::Gold), {.Width = 74});
    Ui::Icon(line, "Skull", Engine::Icons::Skull, 28);
    hud.EnemyLeftText = Ui::Value(line, "EnemyLeftText", "0");
    hud.TimerSlider = Ui::Bar(info, "TimerSlider", Engine::Palette::Ember, {.Height = 14});
    hud.FloorInfoObj = info.GetNode();
    info.SetShown(false);

    hud.StartTheFloorButton =
        Ui::Button(parent, "StartTheFloorButton", Engine::Icons::Swords, "Game Mode/Endless/Start The Floor",
                   Theme::Ember, {.Anchor = Anchor::Bottom, .Offset = {0, -64}, .MinWidth = 280});
    hud.StartTheFloorButton->SetShown(false);
    return hud;
}

} // namespace MyScript
