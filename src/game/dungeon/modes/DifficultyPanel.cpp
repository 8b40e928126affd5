/*
 * Builds the difficulty step of the menu and restyles its cards. Build makes one card for each row
 * of a table of looks, and returns references to the widgets that change later, while the widgets
 * themselves hang under the given parent. It knows nothing of the player's progress:
 * DifficultyManager connects the buttons, sets the texts and calls ShowChoice for the cards.
 */
#include "game/dungeon/modes/DifficultyPanel.h"

#include "engine/ui/Ui.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;
namespace Palette = Engine::Palette;
using Engine::Align;
using Engine::Anchor;

// Cards are added in the order of these rows. A difficulty without a row gets no card and no entry
// in DifficultyUIButtons, where ShowChoice expects to find it.
const struct {
    DifficultyType Difficulty;
    Sprite Emblem;
    Engine::Color Ring;
} Looks[] = {
    {DifficultyType::Tutorial, Sprite{"ui/Book"}, Palette::Muted},
    {DifficultyType::Normal, Sprite{"enemies/SkeletonSword"}, Palette::Green},
    {DifficultyType::Hard, Sprite{"enemies/GoblinKing"}, Palette::Blue},
    {DifficultyType::VeryHard, Sprite{"enemies/Necromancer"}, Palette::Violet},
    {DifficultyType::Extreme, Sprite{"enemies/Cerberus"}, Palette::Ember},
    {DifficultyType::Hell, Sprite{"enemies/DemonDestroyer"}, Palette::Red},
    {DifficultyType::Endless, Sprite{"ui/Clock"}, Palette::Gold},
};

DifficultyPanel::Choice AddChoice(Node& row, DifficultyType difficulty, Sprite emblem, Engine::Color ring) {
    auto& card = Ui::CardButton(row, Engine::NameOf(difficulty),
                                {.MinHeight = 216,
                                 .MaxWidth = 190,
                                 .Grow = 1,
                                 .Padding = {8, 18},
                                 .Gap = 10,
                                 .Justify = Engine::Justify::Centre});
    auto& medallion = Ui::Medallion(card, "Emblem", emblem, ring, 104, {.AlignSelf = Align::Centre});
    Ui::Label(card, "Title", DifficultyManager::GetDifficultyTitleTerm(difficulty), Theme::Heading.Sized(24).OneLine());
    auto& lock = Ui::Icon(card, "LockObj", Engine::Icons::Lock, 44, {.Anchor = Anchor::TopRight, .Margin = 8});
    return {card, medallion, lock.GetNode()};
}

} // namespace

DifficultyPanel DifficultyPanel::Build(Node& parent) {
    DifficultyPanel panel;
    auto& step =
        Ui::Column(parent, "SelectionObj", {.Anchor = Anchor::Fill, .Gap = 24, .Justify = Engine::Justify::Centre});
    step.Entrance = Engine::Entrance::Fade;
    // Stays hidden until DifficultyManager hears that the menu has reached the difficulty step.
    step.SetShown(false);
    panel.SelectionObj = step.GetNode();

    auto& choices = Ui::Row(step, "Difficulties", {.Gap = 12, .Justify = Engine::Justify::Centre});
    for (const auto& [difficulty, emblem, ring] : Looks)
        panel.DifficultyUIButtons[difficulty] = AddChoice(choices, difficulty, emblem, ring);

    auto& content =
        Ui::Panel(step, "ContentObj", {.Width = 900, .Height = 236, .Gap = 10, .Justify = Engine::Justify::Centre});
    // Both texts start empty, and get their terms from DifficultyManager when the difficulty
    // changes.
    panel.ContentTitle = Ui::Label(content, "ContentTitle", {}, Theme::Heading.In(Palette::Gold));
    panel.ContentLocalizeText = Ui::Label(content, "ContentLocalizeText", {}, Theme::Body.Centred());
    panel.LeaderboardButton = Ui::Button(content, "LeaderboardButton", Engine::Icons::Podium, "UI/Run/Leaderboard",
                                         Theme::Secondary, {.AlignSelf = Align::Centre});
    return panel;
}

// Sets each property for both cases, so a card can go from locked to open, or from chosen to not
// chosen, with no reset in between. It can be const because it changes the widgets and not the
// references to them.
void DifficultyPanel::ShowChoice(DifficultyType difficulty, bool isUnlocked, bool isSelected) const {
    const Choice& choice = DifficultyUIButtons.At(difficulty);
    choice.Button->IsInteractable = isUnlocked;

    // A quiet card is not faded, which would let the wall show through it.
    choice.Button->IsQuiet = !isUnlocked;
    choice.Button->Skin.Fill = isUnlocked ? Theme::Card.Fill : Palette::Night;
    choice.Button->Skin.Edge = Palette::Ember;
    // The edge has its colour on all cards, and a width of 0 keeps it from showing on those that
    // are not chosen.
    choice.Button->Skin.EdgeWidth = isSelected ? 4.0f : 0.0f;
    choice.Button->Layout.Offset.Y = isSelected ? -10.0f : 0.0f;
    choice.Emblem->Tint = isUnlocked ? Palette::White : Palette::PanelEdge;
    choice.LockObj->SetActive(!isUnlocked);
}

} // namespace MyScript
