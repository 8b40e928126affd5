/*
 * Builds the boss's health bar as a stack with a skull emblem at the left, and leaves it full and
 * hidden until a boss appears.
 */
#include "game/dungeon/BossBarPanel.h"

#include "engine/ui/Ui.h"

namespace MyScript {

BossBarPanel BossBarPanel::Build(Node& parent) {
    using namespace Engine;
    auto& root = Ui::Stack(parent, "BossHPContainerObj",
                           {.Anchor = Anchor::Top, .Margin = {0, 84, 0, 0}, .Width = 520, .Height = 56});
    root.Entrance = Entrance::Pop;
    auto& bar = Ui::Bar(root, "BossHPSlider", Palette::Red, {.Anchor = Anchor::Right, .Width = 480, .Height = 30});
    bar.SetValue(1.0f);
    Ui::Medallion(root, "Emblem", Icons::Skull, Palette::Red, 56, {.Anchor = Anchor::Left});
    root.SetShown(false);
    return {root, bar};
}

} // namespace MyScript
