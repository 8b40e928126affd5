#pragma once

#include "game/core/ui/ButtonReferences.h"
#include "game/core/ui/UIFlashImage.h"

namespace MyScript {

/// One permanent buff: what it gives now, what its next level would, and the button that buys that.
class PermanentBuffContainerReference final : public Engine::Component, public Holder {
public:
    static PermanentBuffContainerReference& Build(Node& parent, Engine::Ui::Name name, Sprite icon);

    Ref<Engine::Text> TitleLocalize;
    Ref<Engine::Text> DescriptionLocalize;
    Ref<Engine::Text> LevelText;
    Ref<Engine::Widget> NextLevelObj;
    Ref<Engine::Text> NextLevelValueText;
    Ref<ImageTextButtonReference> CostButtonReference;
    Ref<class UIFlashImage> UIFlashImage;
};

} // namespace MyScript
