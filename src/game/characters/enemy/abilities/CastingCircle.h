#pragma once

#include "game/characters/enemy/abilities/Telegraph.h"

namespace Engine {
class ShapeRenderer;
}

namespace MyScript {

/// A ring that fills from its middle.
class CastingCircle final : public Telegraph {
public:
    static void Build(Node& node);

    /// Spawns one in the effect container.
    static CastingCircle& Place(Vec2 centre, float radius, float seconds, std::function<void()> onCompleted = {});

    void Initialization(float radius, float seconds, std::function<void()> onCircleCastCompleted);
    float Radius() const { return _radius; }

private:
    void Show(float fill, float opacity) override;

    Engine::ShapeRenderer* _area = nullptr;
    Engine::ShapeRenderer* _fill = nullptr;
    float _radius = 0.0f;
};

} // namespace MyScript
