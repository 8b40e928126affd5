/*
 * Checks the floating combat texts: their wording, colour, icon and size, how long they stay and
 * how many there may be. Requests are sent as events, and ShownTexts then reads the active texts
 * below the manager's CombatText node. Events take effect within the call, so texts are read
 * without running the game in between; time passes only to let a text expire.
 */
#include "game/TestGame.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/stats/damage/DamageStats.h"
#include "game/stats/damage/DamageTextManager.h"

namespace MyScript {
namespace {

using namespace Events;

std::vector<Ref<Engine::WorldText>> ShownTexts() {
    auto texts =
        DamageTextManager::Instance().GetNode().FindChild("CombatText")->FindAllInChildren<Engine::WorldText>();
    // Texts that are no longer shown can still hang below the node, so only active ones are kept.
    std::erase_if(texts, [](const auto& text) { return !text->IsActive(); });
    return texts;
}

void ShowHit(const DamageStats& hit) {
    DamageTextCreateDamageText::Trigger(hit, Vec2{});
}

TEST(CombatText, WordsAndColoursEachKindOfRequest) {
    TestGame game;
    const CombatTextSo& look = DamageTextManager::Instance().StatsSo;
    const MeaningColors& colors = GetManager::Colors();

    // Rows that name no icon expect a default Sprite. Among the rules shown, 1500 is shortened to
    // "1.5a", 12.9 gold is cut down to "+12", and a critical adds "!".
    const struct {
        std::function<void()> request;
        const char* text;
        Engine::Color color;
        Sprite icon;
    } cases[] = {
        {[] { ShowHit({.FinalDamage = 21}); }, "21", colors.NormalDamageTextColor},
        {[] { ShowHit({.FinalDamage = 1500, .IsCritical = true}); }, "1.5a!", colors.NormalDamageTextColor},
        {[] { ShowHit({.FinalDamage = 9, .ValueType = DamageValueType::TrueDamage, .IsCritical = true}); }, "9!",
         colors.TrueDamageTextColor},
        {[] { ShowHit({.FinalDamage = 9, .ValueType = DamageValueType::Blocked}); }, "Blocked",
         look.BlockDamageNumber.Color},
        {[] { DamageTextCreateHealText::Trigger(6.0f, Vec2{}, false); }, "+6", colors.HealDamageTextColor},
        {[] { DamageTextCreateCurrencyText::Trigger(CurrencyType::Gold, 12.9f, Vec2{}, false); }, "+12",
         colors.GoldDamageTextColor, Sprite("currency/Gold")},
        {[] { DamageTextCreateExperienceText::Trigger(40, Vec2{}, true); }, "+40!", colors.ExperienceDamageTextColor,
         Sprite("currency/Experience")},
    };
    for (const auto& [request, text, color, icon] : cases) {
        SCOPED_TRACE(text);
        request();
        const auto shown = ShownTexts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->Text, text);
        EXPECT_EQ(shown[0]->Tint, color);
        EXPECT_EQ(shown[0]->Icon, icon);
        // The larger font and the exclamation mark must go together: both present or both absent.
        EXPECT_EQ(shown[0]->FontSize == look.CriticalTextSize, shown[0]->Text.ends_with('!'));
        // Outlasts the text, so that the next case finds exactly one.
        game.Run(look.NormalDamageNumber.Lifetime + 0.1f);
    }

    // A heal of exactly the threshold shows nothing; only a larger one does.
    DamageTextCreateHealText::Trigger(look.HealThreshold, Vec2{}, false);
    EXPECT_TRUE(ShownTexts().empty());
}

TEST(CombatText, AFloodReplacesTheOldestAndAResetClearsAll) {
    TestGame game;
    const int most = DamageTextManager::Instance().StatsSo.MostTexts;
    // Ten more than fit, so 1 to 10 must give way and 11 to most + 10 remain. The limit has to
    // stay low enough for plain numbers, as stoi would read "1.5a" as 1.
    for (int damage = 1; damage <= most + 10; ++damage) ShowHit({.FinalDamage = static_cast<float>(damage)});

    const auto shown = ShownTexts();
    EXPECT_EQ(std::ssize(shown), most);
    for (const auto& text : shown) EXPECT_GT(std::stoi(text->Text), 10);

    GameManagerResetGame::Trigger();
    EXPECT_TRUE(ShownTexts().empty());
}

} // namespace
} // namespace MyScript
