#pragma once

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript::Events {

/// Asks for a toast. Each builder words one kind of news.
struct ToastDisplayer {
    std::string Description;
    Sprite Icon;
    enum LayoutPositionType LayoutPositionType;
    bool IsAnimatedText;
    float DisplayDuration;
    std::function<void()> OnTap;

    static void Trigger(std::string_view description, bool isLocalize, enum LayoutPositionType layout,
                        bool isAnimatedText, float displayDuration, std::function<void()> onTap = {});
    static void Trigger(std::string_view description, Sprite icon, bool isLocalize, enum LayoutPositionType layout,
                        bool isAnimatedText, float displayDuration);
    static void Trigger(CurrencyType currencyType, float amount, std::string_view additionalText, bool isLocalize,
                        enum LayoutPositionType layout, bool isAnimatedText, float displayDuration);
    static void Trigger(const ItemBaseStatsSo& item, int level, enum LayoutPositionType layout, bool isAnimatedText,
                        float displayDuration);

    /// Shows nothing when there is neither experience nor a level to tell of.
    static void Trigger(int experience, int level, ExperienceRewardType type, enum LayoutPositionType layout,
                        bool isAnimatedText, float displayDuration);
};

} // namespace MyScript::Events
