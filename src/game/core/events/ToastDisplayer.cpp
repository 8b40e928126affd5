/*
 * Turns plain text, a currency gain, an item or an experience gain into a toast and publishes it
 * on the current event bus. Two overloads publish directly; the other three compose their text
 * first and then pass it to the overload that takes an icon.
 */
#include "game/core/events/ToastDisplayer.h"

#include "engine/text/Localization.h"
#include "game/config/items/ItemBaseStatsSo.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/progression/experience/ExperienceManager.h"

namespace MyScript::Events {
namespace {

using Engine::Localization;

/// A toast stays empty rather than show a raw term.
std::string Word(std::string_view text, bool isLocalize) {
    if (!isLocalize) return std::string(text);
    return Localization::HasTerm(text) ? Localization::Translate(text) : std::string();
}

} // namespace

void ToastDisplayer::Trigger(std::string_view description, bool isLocalize, enum LayoutPositionType layout,
                             bool isAnimatedText, float displayDuration, std::function<void()> onTap) {
    // This is the overload that carries a tap handler; the one with an icon publishes an empty
    // one.
    Engine::EventBus::Current().Publish(
        ToastDisplayer{Word(description, isLocalize), {}, layout, isAnimatedText, displayDuration, std::move(onTap)});
}

void ToastDisplayer::Trigger(std::string_view description, Sprite icon, bool isLocalize, enum LayoutPositionType layout,
                             bool isAnimatedText, float displayDuration) {
    Engine::EventBus::Current().Publish(
        ToastDisplayer{Word(description, isLocalize), icon, layout, isAnimatedText, displayDuration, {}});
}

void ToastDisplayer::Trigger(CurrencyType currencyType, float amount, std::string_view additionalText, bool isLocalize,
                             enum LayoutPositionType layout, bool isAnimatedText, float displayDuration) {
    // Fractions are rounded down: 12.9 with the plain text Bonus gives "Bonus +12", and without
    // text just "+12". The finished line is passed on with localising off, as otherwise Word would
    // look it up as a term and blank it.
    const std::string prefix = additionalText.empty() ? "" : Word(additionalText, isLocalize) + " ";
    Trigger(fmt::format("{}+{}", prefix, Engine::FloorToInt(amount)), CurrencyManager::GetCurrencySprite(currencyType),
            false, layout, isAnimatedText, displayDuration);
}

void ToastDisplayer::Trigger(const ItemBaseStatsSo& item, int level, enum LayoutPositionType layout,
                             bool isAnimatedText, float displayDuration) {
    Trigger(fmt::format("{} - {} {}", item.Name(), Word("General/Level", true), level), item.IconSprite, false, layout,
            isAnimatedText, displayDuration);
}

void ToastDisplayer::Trigger(int experience, int level, ExperienceRewardType type, enum LayoutPositionType layout,
                             bool isAnimatedText, float displayDuration) {
    // Any type other than Character counts as Hero.
    const std::string_view kind = type == ExperienceRewardType::Character ? "Run" : "Hero";
    const auto line = [kind](std::string_view unit, int amount) {
        // The term is put together here, for example "UI/Progression/Gain/Run Levels", so a search
        // for the whole key does not find this use. Renaming a term means changing these words
        // too.
        return Localization::Translate(fmt::format("UI/Progression/Gain/{} {}", kind, unit),
                                       {{"value", std::to_string(amount)}});
    };
    std::string text;
    // Amounts below 1 get no line. With 2 levels and 50 experience the toast has two lines, and
    // with neither no toast is published.
    if (level >= 1) text += line("Levels", level) + '\n';
    if (experience >= 1) text += line("Experience", experience);
    if (!text.empty())
        Trigger(text, ExperienceManager::Instance().ExperienceSprite, false, layout, isAnimatedText, displayDuration);
}

} // namespace MyScript::Events
