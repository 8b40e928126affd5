/*
 * Builds and fills the row of a single goal, with its icon, description, progress bar, reward and
 * claim button. Build makes the widgets once; Show can then be called again and again with fresh
 * numbers. A complete row fades and trades its bar, reward and button for the complete mark.
 */
#include "game/progression/quests/QuestContainerReference.h"

namespace MyScript {

using namespace Engine;

QuestContainerReference& QuestContainerReference::Build(Node& parent, Ui::Name name, Sprite icon,
                                                        Ui::Term description) {
    Widget& card = Ui::Card(parent, name, {.MinHeight = 84, .Padding = {14, 8}, .Gap = 16}, Flow::Row);
    auto& row = AddHolder<QuestContainerReference>(card);
    Ui::Medallion(card, "Icon", icon, Palette::PanelEdge, 62, {.Padding = 11});

    Widget& middle = Ui::Column(card, "Goal", {.Grow = 1, .Gap = 4, .Justify = Justify::Centre});
    Ui::Label(middle, "DescriptionLocalizeText", description);
    row.ValueSlider = Ui::Bar(middle, "ValueSlider", Palette::Blue, {.Height = 28});
    // A child of the bar, so the numbers vanish with it when the row is complete.
    row.ValueText = Ui::Value(*row.ValueSlider, "ValueText", {}, Theme::Hud.Sized(20));

    row.CurrencyRewardReference = CurrencyRewardContainerReference::Build(card, "CurrencyRewardReference");
    row.CurrencyRewardReference->Root().Layout.MinWidth = 92;
    row.ClaimButtonReference = TextButtonReference::Build(card, "ClaimButtonReference", "Quest Achievement/Claim",
                                                          Theme::Positive, {.Width = 136});
    row.CompleteTextObj =
        Ui::Pill(card, "CompleteTextObj", "Quest Achievement/Complete", Palette::Green, {.MinWidth = 136});
    row.CompleteTextObj->SetShown(false);
    return row;
}

void QuestContainerReference::Show(const Progress& progress) {
    // The mark still tells how the row was last drawn, so this test has to come before SetShown
    // below. After the swap a row would never move; without the test, a complete row would move to
    // the end again at each update.
    if (progress.IsComplete && !CompleteTextObj->IsShown()) GetNode().SetAsLastSibling();
    Root().Alpha = progress.IsComplete ? 0.6f : 1.0f;
    CompleteTextObj->SetShown(progress.IsComplete);

    ValueSlider->SetShown(!progress.IsComplete);
    // Both sides are cast because whole-number division would give 0 until the goal is met: 3 of 4
    // has to fill 0.75 of the bar.
    ValueSlider->SetValue(static_cast<float>(progress.Value) / static_cast<float>(progress.Goal));
    ValueSlider->FillColor = progress.CanClaim ? Palette::Green : Palette::Blue;
    ValueText->SetText(fmt::format("{} / {}", progress.Value, progress.Goal));

    CurrencyRewardReference->SetActive(!progress.IsComplete);
    CurrencyRewardReference->SetValue(std::to_string(progress.Reward));
    ClaimButtonReference->SetActive(!progress.IsComplete);
    ClaimButtonReference->Button->IsInteractable = progress.CanClaim;
    ClaimButtonReference->DotNotification->SetIsActive(progress.CanClaim);
}

} // namespace MyScript
