/*
 * Builds the level and experience displays and wraps them in holders whose references lead to the
 * parts. The hero's and the item's bars carry their numbers in a row inside the bar, so the text
 * lies over the fill. The item's display takes all its values in one call to OnValueChanged, the
 * hero's is written through its references, and the progression card switches between a reached
 * and an unreached look.
 */
#include "game/core/ui/ExperienceReferences.h"

namespace MyScript {

using namespace Engine;

namespace {

constexpr LabelStyle OnBar = Theme::Hud.Sized(20);

/// Writes "current / next" into a row.
std::pair<Ref<Text>, Ref<Text>> AddFraction(Widget& row, Ui::Name current, Ui::Name next) {
    Text& numerator = Ui::Value(row, current, {}, OnBar);
    Ui::Value(row, "Slash", "/", OnBar);
    return {numerator, Ui::Value(row, next, {}, OnBar)};
}

// The minimum width equals the height, so a one-digit level keeps a compact badge, while longer
// numbers can widen it.
Text& AddLevelBadge(Widget& parent, Color color, float size) {
    Text& badge = Ui::Pill(parent, "LevelText", {}, color, {.Height = size, .MinWidth = size, .Padding = {8, 0}});
    badge.Style.Size = 24;
    return badge;
}

} // namespace

BaseSliderReference& BaseSliderReference::Build(Node& parent, Ui::Name name, Color fill, const Layout& layout) {
    Bar& bar = Ui::Bar(parent, name, fill, layout);
    auto& holder = AddHolder<BaseSliderReference>(bar);
    holder.Slider = bar;
    return holder;
}

ExperienceInfoContainerReference& ExperienceInfoContainerReference::Build(Node& parent, Ui::Name name) {
    Widget& row = Ui::Row(parent, name, {.Padding = {10, 4}, .Gap = 10});
    auto& holder = AddHolder<ExperienceInfoContainerReference>(row);
    holder.LevelText = AddLevelBadge(row, Palette::Blue, 52);
    holder.LevelObj = holder.LevelText->GetNode();
    holder.SliderReference =
        BaseSliderReference::Build(row, "SliderReference", Palette::Blue, {.Height = 34, .Grow = 1});

    Widget& numbers = Ui::Row(*holder.SliderReference->Obj, "ExpObj", {.Gap = 6, .Justify = Justify::Centre});
    holder.ExpObj = numbers.GetNode();
    // The pair comes back as current, then next. The order here must match, or the two numbers
    // would trade places.
    std::tie(holder.CurrentExpText, holder.MaxExpText) = AddFraction(numbers, "CurrentExpText", "MaxExpText");
    return holder;
}

ItemExperienceInfoReference& ItemExperienceInfoReference::Build(Node& parent, Ui::Name name) {
    Widget& row = Ui::Row(parent, name, {.Gap = 6});
    auto& holder = AddHolder<ItemExperienceInfoReference>(row);
    holder.Icon = Ui::Icon(row, "Icon", {}, 36);
    holder.ExperienceSlider =
        Ui::Bar(row, "ExperienceSlider", Palette::Violet, {.Height = 28, .MinWidth = 190, .Grow = 1});

    Widget& texts =
        Ui::Row(*holder.ExperienceSlider, "Texts", {.Padding = {12, 0}, .Gap = 5, .Justify = Justify::Centre});
    // Added before the fraction, so that the row reads as one line, such as "Lv. 3 - 30 / 120".
    holder.LevelText = Ui::Value(texts, "LevelText", {}, OnBar);
    std::tie(holder.CurrentExperienceText, holder.NextLevelExperienceText) =
        AddFraction(texts, "CurrentExperienceText", "NextLevelExperienceText");
    return holder;
}

void ItemExperienceInfoReference::OnValueChanged(int level, int currentExperience, int nextLevelExperience) {
    LevelText->SetText(fmt::format("Lv. {} -", level));
    CurrentExperienceText->SetText(std::to_string(currentExperience));
    NextLevelExperienceText->SetText(std::to_string(nextLevelExperience));
    // The casts come before the division, since whole numbers would give 0 for 30 of 120 instead
    // of 0.25.
    ExperienceSlider->SetValue(static_cast<float>(currentExperience) / static_cast<float>(nextLevelExperience));
}

ProgressionLevelContainer& ProgressionLevelContainer::Build(Node& parent, Ui::Name name) {
    Widget& card = Ui::Card(parent, name, {.Padding = 10, .Gap = 10}, Flow::Row);
    auto& holder = AddHolder<ProgressionLevelContainer>(card);
    holder.LevelText = AddLevelBadge(card, Palette::Gold, 48);
    holder.StatsContainer =
        Ui::Column(card, "StatsContainer", {.Grow = 1, .Gap = 6, .Justify = Justify::Centre}).GetNode();
    return holder;
}

// Call this for an unreached level too, since Build leaves the card at full strength. It changes
// only the look; SetActive is what shows or hides the card.
void ProgressionLevelContainer::SetIsActive(bool isReached) {
    _isReached = isReached;
    Root().Skin.Fill = isReached ? Theme::Card.Fill : Palette::Night;
    // The fade goes on the parts, not on the card, whose own alpha stays as it was.
    for (Widget* part : GetNode().ChildRefs<Widget>()) part->Alpha = isReached ? 1.0f : 0.5f;
}

} // namespace MyScript
