/*
 * Holds references to the parts of the item popup that Build creates, so that other code can fill
 * them without searching the node tree. The panel is plain data and can be returned by value.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class IconRarityReference;
class TextLocalizeImageTextButton;

struct ItemDetailPanel {
    Ref<Node> ModalObj;
    Ref<Engine::Button> DimmedButton;
    Ref<Engine::Button> CloseButton;
    Ref<Engine::Text> NameText;

    Ref<Engine::Widget> Card;
    Ref<Engine::Text> RarityLocalize;
    // The word class is needed because the member has the same name as its type.
    Ref<class IconRarityReference> IconRarityReference;
    Ref<Engine::Text> TypeText;
    Ref<Engine::Text> LevelText;
    Ref<Engine::Text> WeightText;

    Ref<Engine::Bar> ExperienceSlider;
    Ref<Engine::Text> ExperienceText;

    Ref<Node> StatContentTransform;

    Ref<TextLocalizeImageTextButton> SellButtonReference;
    Ref<Engine::Button> LockButton;

    Ref<Node> LevelInfoObj;
    Ref<Engine::Text> LevelInfoLevelText;
    Ref<Engine::Button> LevelInfoMinusButton;
    Ref<Engine::Button> LevelInfoPlusButton;

    static ItemDetailPanel Build(Node& parent);
};

} // namespace MyScript
