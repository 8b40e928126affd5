/*
 * Builds the settings page that shows the player's online state and offers the two transfers of
 * the save. Build fills a column from top to bottom and returns references to the parts that
 * change later. It connects no clicks and fills in no values: ServerManager does both in OnCreate
 * and afterwards.
 */
#include "game/frontend/online/GameDataPanel.h"

#include "engine/ui/Ui.h"

namespace MyScript {

using namespace Engine;

namespace {

// The name serves twice: "GameDataSupportID" names the value text, and the strip around it becomes
// "GameDataSupportIDLine". The returned text starts empty.
Text& AddLine(Node& parent, Ui::Name name, Sprite icon, Ui::Term term) {
    Widget& line = Ui::Strip(parent, fmt::format("{}Line", name), {.MinHeight = 52, .Gap = 12});
    Ui::Icon(line, "Icon", icon, 36);
    Ui::Label(line, "Label", term, Theme::Body.OneLine(), {.Width = 180});
    return Ui::Value(line, name, {}, Theme::Number.Literal(), {.Grow = 1});
}

Widget& AddOnDeviceNotice(Node& parent) {
    Widget& notice = Ui::Card(parent, "OnDeviceNotice", {.Padding = 12, .Gap = 12}, Flow::Row);
    Ui::Icon(notice, "Icon", Icons::Warning, 44);
    Ui::Label(notice, "Text", "Server/Game Data/On Device", Theme::Body.In(Palette::Gold), {.Grow = 1});
    return notice;
}

} // namespace

GameDataPanel GameDataPanel::Build(Node& parent) {
    // Both buttons get the same grow factor, so they share the row's width.
    constexpr Layout Half{.Height = 84, .Grow = 1};

    GameDataPanel panel;
    Ui::Label(parent, "Explanation", "Server/Game Data/Description", Theme::Caption.Centred(), {.Padding = 4});
    panel.GameDataSupportID = AddLine(parent, "GameDataSupportID", Icons::Book, "Server/Game Data/Support ID");
    panel.IsCloudConnectedText = AddLine(parent, "IsCloudConnectedText", Icons::Cloud, "Server/Game Data/Cloud");
    panel.IsBackEndConnectedText =
        AddLine(parent, "IsBackEndConnectedText", Icons::Podium, "Server/Game Data/Back End");
    panel.OnDeviceNotice = AddOnDeviceNotice(parent);

    Widget& actions = Ui::Row(parent, "Actions", {.Gap = 12});
    panel.DownloadButton =
        Ui::Button(actions, "DownloadButton", Icons::Download, "Server/Game Data/Download", Theme::Secondary, Half);
    panel.UploadButton =
        Ui::Button(actions, "UploadButton", Icons::Upload, "Server/Game Data/Upload", Theme::Ember, Half);
    return panel;
}

} // namespace MyScript
