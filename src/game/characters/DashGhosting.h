#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The after-image of a dash, which fades where it was left and then returns to the pool.
class DashGhosting final : public Engine::Component {
public:
    static void Spawn(const Engine::SpriteRenderer& original, float lifetime);

private:
    void OnCreate() override;
    void Update() override;

    Engine::SpriteRenderer* _sprite = nullptr;
    float _lifetime = 0.0f;
    float _age = 0.0f;
};

} // namespace MyScript
