#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class UIFlashImage;

/// A powerup as a large card: its rarity, picture, level and numbers.
class PowerupReference final : public Engine::Component {
public:
    static constexpr float Width = 320.0f;

    /// Makes the node itself the card.
    static void Build(Node& node);

    /// As an offer: what one more level would bring. The caller says what a tap does.
    void UpdateUI(PowerupType type);

    /// As it is at one level.
    void UpdateUI(PowerupType type, int level);

    /// As a lasting card: what it gives at its level, and what it would at the next.
    void UpdateCardUI(PowerupType type, int cardLevel);

    /// Flies in from below after `delay` real seconds, and takes no taps until it has landed.
    void Deal(float delay);

    Ref<Engine::Button> Button;
    Ref<Engine::Text> RarityText;
    Ref<Engine::Image> IconImage;
    Ref<Engine::Text> TitleLocalize;
    Ref<Engine::Text> LevelText;
    Ref<Engine::Widget> DescriptionContent;
    Ref<Engine::Widget> NewTextObj;
    Ref<class UIFlashImage> UIFlashImage;

private:
    /// The numbers of level `To`, after those of level `From` when they are `Compared`.
    struct Step {
        int From;
        int To;
        bool IsCompared;
    };

    void Show(PowerupType type, int shownLevel, Step step);
    void ShowNumbers(PowerupType type, Step step);
};

} // namespace MyScript
