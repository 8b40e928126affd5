#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Engine {

/// Makes the light sprite on its own node waver like a fire's, and a flame dance in step with it.
class LightFlicker final : public Component {
public:
    /// Scaled about its foot.
    Ref<Node> Flame;

private:
    void OnCreate() override;
    void Update() override;

    SpriteRenderer* _light = nullptr;
    float _steadyAlpha = 1.0f;
    double _phase = 0.0;
};

} // namespace Engine
