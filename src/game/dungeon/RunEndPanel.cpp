/*
 * Builds the widgets of the revive offer and the recap, and collects references to the parts that
 * change later or can be pressed. Both screens start in AddScreen, which creates a hidden root and
 * returns the column that the following calls fill in order. Fixed captions are set here, while
 * figures, the hero's picture and the button handlers are left to the holder of the panel. The one
 * behaviour defined here is the fade of the revive screen.
 */
#include "game/dungeon/RunEndPanel.h"

#include "engine/scene/Time.h"
#include "game/core/ui/RowReferences.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;
namespace Icons = Engine::Icons;
namespace Palette = Engine::Palette;
using Engine::Align;
using Engine::Justify;

// Lets the buttons of a row share its spare width, so both choices get the same weight.
constexpr Engine::Layout Wide{.Height = 76, .Grow = 1};

/// Fades the widget on its node in slowly, so that the hero's fall is seen first.
class SlowReveal final : public Engine::Component {
    // Begins in OnEnable, so the fade runs again whenever the node is enabled. The node must carry
    // a widget, which AddScreen provides through its layer.
    void OnEnable() override { StartRoutine(Reveal(GetNode().Get<Engine::Widget>())); }

    static Engine::Routine Reveal(Engine::Widget& screen) {
        constexpr float Seconds = 1.1f;
        // Progress is measured in real time, so slowed or stopped game time does not hold the
        // screen back.
        for (float elapsed = Engine::Time::FixedDelta; elapsed < Seconds; elapsed += Engine::Time::RealDelta()) {
            // The fifth power keeps the screen almost invisible at first: halfway through, alpha
            // is about 0.03, and at 80 percent of the time it is about 0.33.
            screen.Alpha = std::pow(elapsed / Seconds, 5.0f);
            co_await Engine::NextFrame();
        }
        // The loop stops before it draws a full alpha, so the last step is set here.
        screen.Alpha = 1.0f;
    }
};

/// A hidden screen, and the column in its middle. It has no close button: the player has to choose.
Node& AddScreen(Node& parent, Ui::Name name, float width, Ref<Node>& screen) {
    auto& root = Ui::Layer(parent, name);
    root.SetShown(false);
    // Set before returning, because the caller gets only the column and reaches the root through
    // this reference.
    screen = root.GetNode();
    Ui::Backdrop(root, "Backdrop");
    auto& column = Ui::Column(root, "Content", {.Anchor = Engine::Anchor::Centre, .Width = width, .Gap = 18});
    column.Entrance = Engine::Entrance::Pop;
    return column;
}

void AddRevive(RunEndPanel& panel, Node& parent) {
    Node& screen = AddScreen(parent, "DungeonReviveObj", 620, panel.DungeonReviveObj);
    // Sits on the root and not on the column, so the backdrop fades together with the content.
    // AddScreen must have filled the reference by now.
    panel.DungeonReviveObj->Add<SlowReveal>();
    Ui::Label(screen, "Title", "UI/Run/Defeated", Theme::Title);

    auto& card = Ui::Panel(screen, "Card", {.Gap = 14});
    Ui::Medallion(card, "Emblem", Icons::Skull, Palette::Red, 128, {.AlignSelf = Align::Centre});
    panel.ReviveDefeatedLocalizeText =
        Ui::Label(card, "ReviveDefeatedLocalizeText", {}, Theme::Body.Sized(24).Centred());
    // Only the number changes later, so the reference to its text is kept and the rest of the row
    // is not.
    panel.ReviveTimesText = RecapTextContainer::Build(card, "ReviveTimes", "UI/Run/Revives Left").ValueText;

    auto& buttons = Ui::Row(screen, "Buttons", {.Gap = 16});
    panel.ReviveRecapButton = Ui::Button(buttons, "ReviveRecapButton", "UI/Run/Give Up", Theme::Secondary, Wide);
    panel.ReviveButton = Ui::Button(buttons, "ReviveButton", Icons::Heart, "UI/Run/Revive", Theme::Ember, Wide);
    // A child of the revive button, so it goes wherever the button goes, with its own reference so
    // that it can be switched separately.
    panel.ReviveButtonImageObj = Ui::Pill(*panel.ReviveButton, "ReviveButtonImageObj", "UI/Run/Last Chance",
                                          Palette::Gold, {.Anchor = Engine::Anchor::TopRight, .Offset = {12, -18}})
                                     .GetNode();
}

void AddFigures(RunEndPanel& panel, Node& card) {
    auto& figures = Ui::Column(card, "Figures", {.Grow = 1, .Justify = Justify::Centre});
    panel.TotalSecondsText = RecapTextContainer::Build(figures, "TotalSecondsText", "UI/Run/Time");
    panel.EnemyDefeatedText = RecapTextContainer::Build(figures, "EnemyDefeatedText", "UI/Run/Enemies Defeated");
    panel.ChestCollectedText = RecapTextContainer::Build(figures, "ChestCollectedText", "UI/Run/Chests Opened");
    panel.TotalDamageDealtText = RecapTextContainer::Build(figures, "TotalDamageDealtText", "UI/Run/Damage Dealt");
    panel.TotalDamageTakenText = RecapTextContainer::Build(figures, "TotalDamageTakenText", "UI/Run/Damage Taken");
}

// Builds the reward column and the endless column for every run, both visible. Each column's node
// is kept so that it can be hidden as a whole, together with its button.
void AddGains(RunEndPanel& panel, Node& card) {
    auto& rewards = Ui::Column(card, "RecapRewardObj", {.Grow = 1});
    panel.RecapRewardObj = rewards.GetNode();
    Ui::Banner(rewards, "Heading", "UI/Run/Rewards", Palette::Gold);
    panel.GoldCollectedText = RecapTextContainer::Build(rewards, "GoldCollectedText", "UI/Run/Gold");
    panel.CharacterProgressionExperienceText =
        RecapTextContainer::Build(rewards, "CharacterProgressionExperienceText", "UI/Run/Hero Experience");
    panel.CharacterProgressionLevelText =
        RecapTextContainer::Build(rewards, "CharacterProgressionLevelText", "UI/Run/Hero Levels");
    // Takes up the spare height, which pushes the button to the bottom of the column.
    Ui::Spacer(rewards);
    panel.x2RewardsButton =
        Ui::Button(rewards, "x2RewardsButton", Icons::Gift, "UI/Run/Double Rewards", Theme::Positive);

    auto& endless = Ui::Column(card, "RecapEndlessGameModeObj", {.Grow = 1});
    panel.RecapEndlessGameModeObj = endless.GetNode();
    Ui::Banner(endless, "Heading", "UI/Difficulty Selection/Difficulty/Endless/Title", Palette::Gold);
    panel.HighestEndlessFloorText =
        RecapTextContainer::Build(endless, "HighestEndlessFloorText", "UI/Run/Floor Reached");
    Ui::Spacer(endless);
    panel.LeaderboardButton = Ui::Button(endless, "LeaderboardButton", Icons::Podium, "UI/Run/Leaderboard");
}

void AddRecap(RunEndPanel& panel, Node& parent) {
    Node& screen = AddScreen(parent, "DungeonRecapObj", 1000, panel.DungeonRecapObj);
    panel.RecapTitle = Ui::Label(screen, "RecapTitle", {}, Theme::Title);

    // Flows as a row, so the hero, the figures and the gains stand side by side in the order they
    // are added.
    auto& card = Ui::Panel(screen, "Card", {.Gap = 22}, Engine::Flow::Row);
    // Built without a picture, since the hero is not known here.
    panel.RecapHero = Ui::Medallion(card, "RecapHero", {}, Palette::Gold, 190, {.AlignSelf = Align::Centre});
    AddFigures(panel, card);
    AddGains(panel, card);

    auto& buttons = Ui::Row(screen, "Buttons", {.Width = 680, .Gap = 16});
    panel.CharacterSelectionButton =
        Ui::Button(buttons, "CharacterSelectionButton", Icons::Home, "UI/Run/Menu", Theme::Secondary, Wide);
    panel.RestartButton = Ui::Button(buttons, "RestartButton", Icons::Reroll, "UI/Run/Restart", Theme::Ember, Wide);
}

} // namespace

// The panel can be returned by value because it holds only references; the nodes themselves hang
// under the parent.
RunEndPanel RunEndPanel::Build(Node& parent) {
    RunEndPanel panel;
    AddRevive(panel, parent);
    AddRecap(panel, parent);
    return panel;
}

} // namespace MyScript
