/*
 * Builds one page with a wide range of widgets and checks it at two screen sizes in every
 * language. `AddCard` and `AddControls` fill the two halves of a row; the test then switches the
 * language on the same page, runs some frames, looks at each text, and draws. The pictures are
 * written only when a folder is named in the environment.
 */
#include "engine/render/TestScreen.h"
#include "engine/ui/TestCanvas.h"

namespace Engine {
namespace {

constexpr Ui::Term Sentence = "Modal/Error/NotEnoughGold/Description";

// The card keeps its width of 320, so its texts have to fit a fixed space in every language, while
// the controls beside it take what the screen has left.
void AddCard(Node& parent) {
    auto& card = Ui::Panel(parent, "Card", {.Width = 320, .Padding = 6});
    Ui::Banner(card, "Banner", "General/Difficulty", Palette::Violet);
    auto& body = Ui::Column(card, "Body", {.Grow = 1, .Padding = 10});
    Ui::Medallion(body, "Medallion", Sprite("heroes/Knight"), Palette::Violet, 132);
    // With an anchor of its own the pill sits in the corner of the body and takes no place in the
    // column.
    Ui::Pill(body, "Pill", "General/Free", Palette::Gold, {.Anchor = Anchor::TopRight, .Offset = {-4, 2}});
    Ui::Label(body, "Heading", "General/Room Cleared", Theme::Heading);
    Ui::Bar(body, "Bar", Palette::Red).SetValue(0.6f);

    auto& list = Ui::List(body, "List");
    // Values run from +5% to +60%, so the strips hold both short and longer numbers.
    for (int i = 1; i <= 12; ++i) {
        auto& strip = Ui::Strip(list, "Strip");
        // The name grows and so pushes the value to the far end of the strip.
        Ui::Label(strip, "Name", "General/Level Up", Theme::Caption, {.Grow = 1});
        Ui::Value(strip, "Value", RichText::Colored(fmt::format("+{}%", i * 5), Palette::Green));
    }
}

// The dialog fills a stack that grows, so it gets all the width that the card and the gap leave.
void AddControls(Node& parent) {
    const auto dialog = Ui::Dialog(Ui::Stack(parent, "Room", {.Grow = 1}), "Dialog", "Modal/Error/NotEnoughGold/Title",
                                   {.Anchor = Anchor::Fill, .Margin = 0, .Gap = 12});
    auto& tabs = Ui::Row(dialog.Body, "Tabs");
    // One tab is selected and the others are not, so both looks are on the page; the toggles below
    // do the same with on and off.
    Ui::SelectTab(Ui::Tab(tabs, "Tab", "General/Floor"), true);
    Ui::Tab(tabs, "Tab", "General/Room Cleared");
    Ui::Tab(tabs, "Tab", "General/Difficulty");

    auto& grid = Ui::Grid(dialog.Body, "Grid", {.Gap = 12, .Columns = 2});
    Ui::Toggle(grid, "On", "Modal/Error/ItemTypeRestriction/Title").SetOn(true);
    Ui::Toggle(grid, "Off", "General/Lock");
    Ui::Slider(grid, "Slider").SetValue(0.7f);
    // The angle brackets are no tag, and have to show as typed.
    Ui::InputField(grid, "Field").SetValue("Nguyễn <Ẩn>");
    Ui::Label(Ui::Well(grid, "Well"), "Text", Sentence, Theme::Caption);
    Ui::Label(Ui::CardButton(grid, "CardButton"), "Text", Sentence);

    auto& icons = Ui::Row(dialog.Body, "Icons");
    for (const Sprite icon : {Icons::Menu, Icons::Settings, Icons::Bag, Icons::Quest, Icons::Info, Icons::Plus})
        Ui::IconButton(icons, "IconButton", icon);
    Ui::Spacer(icons);
    Ui::Label(Ui::Plate(icons, "Plate"), "Hud", "General/Floor", Theme::Hud);
    Ui::Divider(dialog.Body);

    auto& buttons = Ui::Row(dialog.Body, "Buttons", {.Justify = Justify::SpaceBetween});
    Ui::Button(buttons, "Secondary", "General/Back");
    Ui::Button(buttons, "Danger", Icons::Trash, "General/Cancel", Theme::Danger);
    Ui::Button(buttons, "Disabled", Icons::Lock, "General/Unlock").IsInteractable = false;
    Ui::Button(buttons, "Ember", Icons::Play, "General/Next", Theme::Ember);
}

// To look at the pictures, name a folder in EMBERDELVE_GALLERY.
TEST(Gallery, EveryWidgetFitsInBothLanguagesAndIsDrawnInOneBatch) {
    // 16:9 and 20:9. The second is 1600 by 720 in canvas units, so it offers more width but no
    // more height.
    for (const Vec2i size : {Vec2i{1280, 720}, {2400, 1080}}) {
        TestScreen screen(size);
        screen.Camera.Background = Palette::Night;
        auto& page = Ui::Column(AddCanvas(screen.Scene), "Page", {.Padding = {24, 10}});
        Ui::Label(page, "Title", "Modal/Error/CharacterNotSelected/Title", Theme::Title);
        auto& row = Ui::Row(page, "Row", {.Grow = 1, .Gap = 20});
        AddCard(row);
        AddControls(row);

        for (const Language language : Members<Language>()) {
            // The page is not built again, so the second language also shows that texts fit
            // themselves anew after a switch.
            Localization::SetCurrentLanguage(language);
            // Sizes and cut-off marks come from the layout, which needs frames to catch up with
            // the new texts.
            screen.Scene.Run(0.5f);
            for (const Text* text : page.GetNode().FindAllInChildren<Text>())
                EXPECT_FALSE(text->IsCutOff() || text->IsRawTerm()) << text->Content();

            screen.Draw();
            // The whole page may take two draw calls at most, however many widgets it has.
            EXPECT_LE(screen.Screen.DrawCalls(), 2);
            // Without the variable this is null and nothing is written. The width is part of the
            // name, so the two sizes do not overwrite each other.
            if (const char* folder = std::getenv("EMBERDELVE_GALLERY"))
                screen.Screen.SavePng(fmt::format("{}/{}-{}.png", folder, language, size.X));
        }
    }
}

} // namespace
} // namespace Engine
