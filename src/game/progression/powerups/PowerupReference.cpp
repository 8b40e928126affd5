/*
 * Draws a powerup as a card and animates its arrival. The update methods differ in the levels they
 * put in a Step; Show then fills in rarity, picture and title, and ShowNumbers spawns the lines of
 * numbers, worded by Change. Build has to run first, since it sets the references that the other
 * methods write through. Show also clears the click handlers, so a handler must be connected after
 * an update, not before.
 */
#include "game/progression/powerups/PowerupReference.h"

#include "engine/base/NumberText.h"
#include "engine/scene/Tween.h"
#include "game/core/GetManager.h"
#include "game/core/ui/UIFlashImage.h"
#include "game/core/ui/UIManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/StatsManager.h"

namespace MyScript {

using namespace Engine;

namespace {

constexpr float DealSeconds = 0.28f;
constexpr Vec2 DealFrom{-60.0f, 260.0f};
constexpr float DealTilt = -12.0f;

/// One number of a card, on its way from one level to another.
struct Change {
    std::optional<float> From;
    float To;
    bool IsMaxed;

    // A maxed number gets the translated mark and no comparison, even when From is set. The sign
    // stands once, before the whole text: From 10, To 15, sign "+" and unit "%" give "+10% ->
    // 15%".
    std::string Describe(std::string_view sign = {}, std::string_view unit = {}) const {
        const auto number = [unit](float value) { return fmt::format("{}{}", NumberText::Plain(value), unit); };
        std::string text = number(To);
        if (IsMaxed) {
            text += fmt::format(" ({})", Localization::Translate("Powerup/Maxed"));
        } else if (From) {
            text = fmt::format("{} -> {}", number(*From), text);
        }
        return RichText::Colored(std::string(sign) + text, GetManager::Colors().PositiveColor);
    }
};

} // namespace

void PowerupReference::Build(Node& node) {
    auto& button = Ui::CardButton(node, Ui::Self, {.MinHeight = 420, .MaxWidth = Width, .Padding = 4, .Gap = 0});
    button.Skin = Theme::Panel;

    auto& card = node.Add<PowerupReference>();
    card.Button = button;
    card.RarityText = Ui::Banner(button, "RarityText", {}, Palette::Muted);

    Widget& picture = Ui::Stack(button, "Picture", {.Height = 164, .Padding = {0, 4, 0, 0}});
    card.IconImage = Ui::Medallion(picture, "IconImage", {}, Palette::Muted, 114, {.Padding = 18});
    card.NewTextObj =
        Ui::Pill(picture, "NewTextObj", "Powerup/New", Palette::Gold, {.Anchor = Anchor::TopRight, .Offset = {-7, 8}});

    card.TitleLocalize = Ui::Label(button, "TitleLocalize", {}, Theme::Heading.OneLine(), {.Padding = {12, 0}});
    card.LevelText = Ui::Value(button, "LevelText", {}, Theme::Caption.Sized(22).Centred());
    card.DescriptionContent = Ui::Column(button, "DescriptionContent", {.Padding = {12, 14, 12, 14}});
    card.UIFlashImage = UIFlashImage::Build(button, Theme::Panel.Radius);
}

// At level 0 there is nothing to compare with, so the card shows the plain numbers of level 1. At
// level 2 it shows level 3, with the changes from 2 to 3.
void PowerupReference::UpdateUI(PowerupType type) {
    const int level = PowerupManager::GetPowerupLevel(type);
    const int next = SaturateToInt(level + 1LL);
    Show(type, next, {level, next, level > 0});
    // Show hides this mark, so it can be set only afterwards.
    NewTextObj->SetShown(level == 0);
}

void PowerupReference::UpdateUI(PowerupType type, int level) {
    Show(type, level, {level, level, false});
}

// Below the top level the level line keeps the card's own level while the numbers look one ahead:
// a card at 3 reads 3, with the changes from 3 to 4.
void PowerupReference::UpdateCardUI(PowerupType type, int cardLevel) {
    if (PowerupManager::BaseStats(type).IsMaxLevel(cardLevel)) {
        UpdateUI(type, cardLevel);
    } else {
        Show(type, cardLevel, {cardLevel, SaturateToInt(cardLevel + 1LL), true});
    }
}

void PowerupReference::Show(PowerupType type, int shownLevel, Step step) {
    const Color color = PowerupManager::GetPowerupRarityColor(type);
    RarityText->SetTerm(GetManager::RarityTerm(PowerupManager::GetPowerupRarirtyType(type)));
    RarityText->Skin.Fill = color;
    IconImage->Sprite = PowerupManager::GetPowerupIcon(type);
    Ui::Recolor(*IconImage, color);
    TitleLocalize->SetTerm(PowerupManager::GetTitleLocalizeTerm(type));
    LevelText->SetText(fmt::format("{} / {}", shownLevel, PowerupManager::GetPowerupMaxLevelText(type)));
    NewTextObj->SetShown(false);
    UIFlashImage->FlashColor = color.WithAlpha(0.18f);
    // A card can be drawn again for another powerup, and a tap must not run the handlers of the
    // earlier one.
    Button->OnClick.Clear();
    ShowNumbers(type, step);
}

void PowerupReference::ShowNumbers(PowerupType type, Step step) {
    const PowerupManager::Definition& powerup = PowerupManager::BaseStats(type);
    const auto changeOf = [step](const FullIncrementStat& stat, const auto& valueAt) {
        const auto from = step.IsCompared ? std::optional(valueAt(step.From)) : std::nullopt;
        // Judged at From: a stat that tops out at level 3 is marked on the step from 3 to 4, but
        // not on the step from 2 to 3, which still changes it.
        return Change{from, valueAt(step.To), stat.IsMaxLevel(step.From)};
    };
    // Without this, a redrawn card would keep the lines of its last drawing above the new ones.
    Pool::DespawnChildren(*DescriptionContent);

    powerup.EachStat([&](auto statType, const FullIncrementStat& stat) {
        const Change change = changeOf(stat, [&](int level) { return stat.GetStatValue(level); });
        Pool::Spawn(UIManager::StatContainerReference, *DescriptionContent)
            .Show(StatsManager::GetStatTypeLocalizeTerm(statType, LocalizeTextType::Title, true),
                  change.Describe(StatsManager::GetPlusMinusText(change.To),
                                  StatsManager::GetStatUnitTypeText(statType, true)));
    });

    if (powerup.CustomStats.empty()) return;
    TextParameters values;
    for (std::size_t i = 0; i < powerup.CustomStats.size(); ++i) {
        const auto valueAt = [&](int level) { return powerup.GetShownCustomValue(i, level); };
        // The names follow the index, value0, value1 and so on, so the order of CustomStats
        // decides which number a translated description gets.
        values[fmt::format("value{}", i)] = changeOf(powerup.CustomStats[i], valueAt).Describe();
    }
    Pool::Spawn(UIManager::PowerupTextLocalizeParamReference, *DescriptionContent)
        .TextLocalize->SetTerm(PowerupManager::GetDescriptionLocalizeText(type), std::move(values));
}

void PowerupReference::Deal(float delay) {
    const float seconds = delay + DealSeconds;
    const auto fly = [this, delay, seconds](float progress) {
        // The tween covers the wait as well as the flight, so progress is turned back into
        // seconds. With a delay of 0.28 the whole lasts 0.56: at progress 0.5 the flight begins,
        // at 0.75 it is half done.
        const float t = InverseLerp(delay, seconds, progress * seconds);
        // OutBack overshoots, so this drops below 0 for a while and the card swings past its place
        // before it settles.
        const float left = 1.0f - Eased(Ease::OutBack, t);
        Button->Alpha = Clamp01(t * 3.0f);
        Button->Layout.Offset = DealFrom * left;
        Button->IgnoresPointer = t < 1.0f;
        GetNode().SetLocalRotation(DealTilt * left);
    };

    // An earlier deal still running would write the same fields as the new one.
    Tween::KillAll(*this);
    // Puts the card at its starting point at once, so that it does not stand in its final place
    // before the tween's first step.
    fly(0.0f);
    Tween::Run(*this, seconds, fly).UseRealTime().OnComplete([this] { UIFlashImage->TriggerFlashEffect(); });
}

} // namespace MyScript
