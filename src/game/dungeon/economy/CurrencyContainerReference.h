#pragma once

#include "engine/scene/Pool.h"
#include "game/config/Forward.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace MyScript {

/// A currency's icon beside an amount.
class CurrencyContainerReference final : public Engine::Component {
public:
    static void Build(Node& node);

    void Initialization(Sprite icon, std::string_view amount);

    /// Swells for a moment, to draw the eye to a change.
    void Pulse();

    Ref<Engine::Image> IconImage;
    Ref<Engine::Text> AmountText;
};

} // namespace MyScript
