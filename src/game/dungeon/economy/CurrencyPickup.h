#pragma once

#include "engine/scene/Pool.h"
#include "game/config/Forward.h"

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace MyScript {

/// A coin on the dungeon floor. It pays once: when the hero touches it or its room is swept.
class CurrencyPickup final : public Engine::Component {
public:
    static void Build(Node& node);
    static CurrencyPickup& Spawn(enum CurrencyType type, int amount, Vec2 position, Node& parent);

    void Pickup();

    enum CurrencyType CurrencyType = CurrencyType::Bronze;
    int Amount = 1;
    enum CurrencySourceType CurrencySourceType = CurrencySourceType::StageBonus;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::SpriteRenderer* _face = nullptr;
    bool IsPickup = false;
};

} // namespace MyScript
