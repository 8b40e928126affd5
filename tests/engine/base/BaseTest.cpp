#include <gmock/gmock.h>

#include "engine/base/Curve.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

NAMED_ENUM(Metal, Tin = -1, Iron, Gold = 15);

TEST(NamedEnum, KnowsItsMembersFromTheDeclaration) {
    EXPECT_THAT(std::vector(Members<Metal>().begin(), Members<Metal>().end()),
                testing::ElementsAre(Metal::Tin, Metal::Iron, Metal::Gold));
    EXPECT_EQ(fmt::format("Item/{}", Metal::Gold), "Item/Gold");
    EXPECT_EQ(ParseEnum<Metal>("Iron"), Metal::Iron);
    EXPECT_FALSE(ParseEnum<Metal>("iron"));
    EXPECT_FALSE(IsDefined(static_cast<Metal>(5)));
}

TEST(NumberText, ShowsTheNumberAsItWasWritten) {
    const struct {
        float value;
        const char *plain, *fixed, *brief;
    } cases[] = {{0.0f, "0", "0.00", ""},
                 {0.1f + 0.2f, "0.3", "0.30", ".3"},
                 {1.005f, "1.005", "1.01", "1.01"},
                 {-0.001f, "-0.001", "0.00", ""},
                 {-3.0f, "-3", "-3.00", "-3"},
                 {12.125f, "12.125", "12.13", "12.13"},
                 {1500.0f, "1500", "1500.00", "1500"}};
    for (const auto& [value, plain, fixed, brief] : cases) {
        EXPECT_EQ(NumberText::Plain(value), plain);
        EXPECT_EQ(NumberText::Fixed(value, 2), fixed);
        EXPECT_EQ(NumberText::Short(value), brief);
    }
}

TEST(Conversions, RoundHalvesToEvenAndSaturate) {
    const std::pair<float, int> cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1e30f, INT32_MAX}, {-Infinity, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Random, WholeRangesLeaveOutTheirUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Curve, PassesThroughItsKeysWithoutEverFalling) {
    const Curve curve({{0, 0}, {1, 1}, {2, 100}, {10, 101}});
    EXPECT_EQ(curve.Evaluate(2), 100);
    EXPECT_EQ(curve.Evaluate(99), 101);
    for (float t = 0; t < 10; t += 0.25f) EXPECT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.25f)) << t;
    EXPECT_EQ(Curve({{0, 10}, {4, 30}}).Evaluate(1), 15);
}

TEST(Strings, CountCharactersRatherThanBytes) {
    EXPECT_EQ(CountCharacters("Tiếng Việt"), 10u);
    EXPECT_EQ(CountUtf16Units("a\U0001F525"), 3u);
    EXPECT_EQ(CountCharacters("\xe1\xba"
                              "a"),
              2u);
}

TEST(Strings, WrapAtSpacesWithinTheWidth) {
    const struct {
        std::string_view text;
        std::string wrapped;
    } cases[] = {
        {"", ""},
        {"one two three", "one two\nthree"},
        {"one two\n\nthree four", "one two\n\nthree\nfour"},
        {"Tiếng Việt hay", "Tiếng\nViệt hay"},
        {"a /a/folder/longer/than/the/width b", "a\n/a/folder/longer/than/the/width\nb"},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(Wrap(text, 8), wrapped) << text;
}

} // namespace
} // namespace Engine
