/*
 * Checks how text is read, translated and shown. Rich text, parameter filling and validation are
 * called directly with strings, with no scene behind them. Widget tests build a canvas, change the
 * language or the clock through static calls, and then ask the text what it holds. The remembered
 * language passes through a temporary folder, which outlives the scenes that write and read it.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/UnfitFiles.h"
#include "engine/ui/TestCanvas.h"

namespace Engine {
namespace {

TEST(RichText, ReadsOnlyItsOwnTags) {
    // A tag that cannot be read stays as text: "red" is no colour here, so `<color=red>` survives,
    // as does the unfinished `<color` at the end. Both closing tags go, though nothing was opened.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>5</color> <sprite=ui/Star>x", "5 x"},
        {"a < b > c <b>", "a < b > c <b>"},
        {"<color=red></color></color><color", "<color=red><color"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(RichText::WithoutTags(text), plain);
        // Escaping must undo itself for every case, so that text which looks like a tag can be
        // shown as it was typed.
        EXPECT_EQ(RichText::WithoutTags(RichText::Escape(text)), text);
    }
}

TEST(RichText, ColoursNestAndLongWordsBreak) {
    RichText rich;
    rich.Parse(RichText::Colored("a" + RichText::Colored("b", Palette::White) + "c", Palette::Black) + "d", false);
    std::vector<std::optional<Color>> tints;
    for (const auto& glyph : rich.Glyphs()) tints.push_back(glyph.Tint);
    // The inner colour ends at its own closing tag and gives black back to "c"; "d" lies outside
    // both and has no tint at all.
    EXPECT_THAT(tints, testing::ElementsAre(Palette::Black, Palette::White, Palette::Black, std::nullopt));

    rich.Parse("ab cd\n\ne", false);
    // The two line breaks alone make three lines, one of them empty. At 1.5 the space breaks too,
    // which makes four. At 0 every letter stands alone, a, b, c, d, the empty line and e, so a
    // line takes at least one glyph however narrow it is.
    for (const auto& [width, lines] : {std::pair(100.0f, 3u), {1.5f, 4u}, {0.0f, 6u}}) {
        rich.Wrap(width);
        EXPECT_EQ(rich.Lines().size(), lines) << width;
    }
}

TEST(Localization, BoundTextsFollowTheLanguageEvenWhileHidden) {
    TestCanvas ui;
    Text& bound = Ui::Label(ui.Screen, "Bound", "General/Yes");
    Text& unbound = Ui::Label(ui.Screen, "Unbound", "General/Yes");
    Text& missing = Ui::Label(ui.Screen, "Missing", "No/Such Term");
    unbound.SetText("12");
    bound.SetShown(false);

    // No frame runs after this call, so the hidden label has to change within it. `SetText` has
    // cut the other label loose from its term, and an unknown term is shown as it stands.
    Localization::SetCurrentLanguage(Language::Vietnamese);
    EXPECT_EQ(bound.Content(), "Có");
    EXPECT_EQ(unbound.Content(), "12");
    EXPECT_EQ(missing.Content(), "No/Such Term");
    EXPECT_TRUE(missing.IsRawTerm());
    EXPECT_FALSE(bound.IsRawTerm());
}

TEST(Localization, RemembersTheLanguage) {
    const TemporaryFolder folder;
    // The first scene finds an empty folder and starts in English, then stores Vietnamese; the
    // second scene has only the folder to learn that from.
    for (const Language expected : {Language::English, Language::Vietnamese}) {
        TestScene scene;
        scene.Root().Add<DataFolder>(folder.Path());
        scene.Root().Add<Localization>();
        EXPECT_EQ(Localization::CurrentLanguage(), expected);
        Localization::SetCurrentLanguage(Language::Vietnamese);
    }
}

TEST(Localization, StartsInTheDefaultLanguageAndSaysWhyWhenTheRememberedOneCannotBeRead) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "Language";
    for (const auto& [kind, make, problem] : UnfitFiles) {
        // Clears what the round before left behind; in the first round there is nothing to remove,
        // which is no error.
        std::filesystem::remove(file);
        make(file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Localization::RememberedLanguage(folder.Path()), Language::English) << kind;
        // The pattern has to match all that was captured, so a second message would fail as well.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(fmt::format("emberdelve: cannot read \"{}\": {}\n", file.string(), problem)))
            << kind;
    }
}

TEST(Localization, FillsEachParameterOnce) {
    // What is filled in is not read again: `{value}` becomes the text `{value1}` and stays so,
    // although `value1` has a value. Unknown names and stray braces are left alone.
    EXPECT_EQ(Localization::Fill("{{value}} {value1} {other} }", {{"value", "{value1}"}, {"value1", "2"}}),
              "{{value1}} 2 {other} }");
}

TEST(Localization, ValidationNamesEachFault) {
    // D must stay out of the list: its parameters come in another order, and its line break is no
    // fault although the font check refuses that character.
    const auto problems =
        Localization::Validate({{Language::English, {{"A", "a"}, {"B", "{value}"}, {"C", "c"}, {"D", "{x}\n{y}"}}},
                                {Language::Vietnamese, {{"B", "{value1}"}, {"C", "ứ"}, {"D", "{y} {x}"}}}},
                               [](char32_t character) { return character >= ' ' && character < 128; });
    EXPECT_THAT(problems, testing::ElementsAre("locale/Vietnamese: A: is missing",
                                               "locale/Vietnamese: B: has different parameters from another language",
                                               "locale/Vietnamese: C: the font lacks U+1EE9"));
}

TEST(Typewriter, TypesOnRealTime) {
    TestCanvas ui;
    Time::SetScale(0.0f);
    Text& text = Ui::Value(ui.Screen, "Text", RichText::Colored("0123456789", Palette::Red));
    text.Typewrite(10.0f);
    // Ten characters at ten a second take one second, with the game's time standing still. After
    // 0.9 s one is missing, after 1.1 s none, so the colour tags cost no time.
    ui.Run(0.9f);
    EXPECT_TRUE(text.IsTypewriting());
    ui.Run(0.2f);
    EXPECT_FALSE(text.IsTypewriting());
}

} // namespace
} // namespace Engine
