#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class UIFlashImage;

/// A powerup as a large card: its rarity, picture, level and numbers.
class PowerupReference final : public Engine::Component {
public:
    /// Makes the node itself the card.
    static void Build(Node& node);

    /// As an offer: what one more level would bring. The caller says what a tap does.
    void UpdateUI(PowerupType type);

    /// As it is at one level.
    void UpdateUI(PowerupType type, int level);

    Ref<Engine::Button> Button;
    Ref<Engine::Text> RarityText;
    Ref<Engine::Image> IconImage;
    Ref<Engine::Text> TitleLocalize;
    Ref<Engine::Text> LevelText;
    Ref<Engine::Widget> DescriptionContent;
    Ref<Engine::Widget> NewTextObj;
    Ref<class UIFlashImage> UIFlashImage;

private:
    void ShowHead(PowerupType type, int level);
};

} // namespace MyScript
