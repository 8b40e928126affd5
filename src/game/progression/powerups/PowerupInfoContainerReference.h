#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class IconRarityReference;

/// A row in the list of owned powerups. A tap tells what the powerup does at its present level.
class PowerupInfoContainerReference final : public Engine::Component {
public:
    static void Build(Node& node);

    void UpdateUI(PowerupType type, int level);

    Ref<IconRarityReference> IconImage;
    Ref<Engine::Text> LocalizeText;
    Ref<Engine::Text> ValueText;

private:
    void OpenModal() const;

    PowerupType _type{};
};

} // namespace MyScript
