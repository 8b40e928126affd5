/*
 * Creates one display per currency in a shared row and restyles that row for a run or for the
 * menu. Build leaves the row hidden, and ArrangeFor is what first shows it.
 */
#include "game/dungeon/economy/CurrencyBar.h"

#include "engine/ui/Ui.h"

namespace MyScript {

namespace Ui = Engine::Ui;

CurrencyBar CurrencyBar::Build(Node& parent) {
    CurrencyBar bar{.Row = Ui::Row(parent, "Currencies")};
    // Walks the enum itself, so a new currency gets a display without a change here.
    for (const CurrencyType type : Engine::Members<CurrencyType>()) {
        bar.Displays[type] = bar.Row->GetNode()
                                 .Build(std::string(Engine::NameOf(type)), CurrencyContainerReference::Build)
                                 .Get<CurrencyContainerReference>();
    }
    bar.Row->SetShown(false);
    return bar;
}

void CurrencyBar::ArrangeFor(GameState state) const {
    const bool isInRun = state == GameState::Playing;
    // The whole layout is replaced, so the menu's padding does not linger in a run.
    Row->Layout = isInRun
                      ? Engine::Layout{.Anchor = Engine::Anchor::TopLeft, .Offset = {172, 73}, .Gap = 16}
                      : Engine::Layout{.Anchor = Engine::Anchor::Top, .Offset = {0, 20}, .Padding = {18, 9}, .Gap = 24};
    Row->Skin = isInRun ? Engine::Skin{} : Engine::Theme::Plate;
    Row->SetShown(true);

    // Each screen shows what can be earned or spent there.
    Displays.At(CurrencyType::Bronze)->GetNode().SetActive(isInRun);
    // Gold is not switched here and so stays visible in both places.
    Displays.At(CurrencyType::Diamond)->GetNode().SetActive(!isInRun);
}

} // namespace MyScript
