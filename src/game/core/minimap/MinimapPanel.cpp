/*
 * Builds the minimap's widgets once and switches them between two placements. The same frame and
 * image serve both views, so SetExpanded only moves the frame, toggles what surrounds it and
 * decides who receives the pointer.
 */
#include "game/core/minimap/MinimapPanel.h"

#include "engine/ui/Ui.h"
#include "game/core/ui/BaseHighlighterReference.h"

namespace MyScript {
namespace {

using namespace Engine;

constexpr Layout CornerPlace{.Anchor = Anchor::TopRight, .Margin = {16, 12}, .Width = 160, .Height = 144};
constexpr Layout MiddlePlace{.Anchor = Anchor::Centre, .Offset = {0, 2}, .Width = 852, .Height = 500};
constexpr Skin Frame{.Fill = Palette::Ink, .Radius = 14, .OutlineWidth = 2, .EdgeWidth = 3};

Widget& BuildFooter(MinimapPanel& panel, Node& parent) {
    // The frame reaches 2 + 500 / 2 = 252 from the centre, so 298 puts the footer's middle 46
    // beyond its edge.
    auto& footer = Ui::Row(
        parent, "MinimapInfoContainerObj",
        {.Anchor = Anchor::Centre, .Offset = {0, 298}, .Width = MiddlePlace.Width, .Gap = 16, .Align = Align::Centre});
    Ui::Label(footer, "Hint", "Minimap/Hint", {.Size = 22, .Outline = 3}, {.Grow = 1});
    panel.CloseMinimapButton =
        Ui::Button(footer, "CloseMinimapButton", "Minimap/Close", Theme::Ember, {.MinWidth = 180});
    return footer;
}

} // namespace

MinimapPanel MinimapPanel::Build(Node& parent) {
    MinimapPanel panel;
    auto& root = Ui::Layer(parent, "MinimapObj");
    panel.MinimapObj = root;
    panel.DimmedButton = Ui::Backdrop(root, "DimmedButton");

    auto& frame = Ui::Add<Button>(root, "MinimapButton");
    frame.Skin = Frame;
    panel.MinimapButton = frame;
    panel.MinimapImage = Ui::Add<Image>(frame, "MinimapImage", {.Anchor = Anchor::Fill, .Margin = 6});
    panel.MinimapHighlighterReference = BaseHighlighterReference::Build(frame, Frame.Radius);
    panel.MinimapInfoContainerObj = BuildFooter(panel, root);

    // Comes after all the widgets are built, since SetExpanded reaches through their references.
    // The panel then stays hidden until MinimapBehavior shows it.
    panel.SetExpanded(false);
    root.SetShown(false);
    return panel;
}

void MinimapPanel::SetExpanded(bool isExpanded) const {
    MinimapInfoContainerObj->SetShown(isExpanded);
    DimmedButton->SetShown(isExpanded);
    MinimapButton->Layout = isExpanded ? MiddlePlace : CornerPlace;
    MinimapButton->IsQuiet = isExpanded;
    // The image covers the button. While small it must let taps through to open the map; while
    // large it takes them for panning and teleporting.
    MinimapImage->IgnoresPointer = !isExpanded;
}

} // namespace MyScript
