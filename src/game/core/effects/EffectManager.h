#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Pool.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The short-lived effects that every area shares. What it creates returns to the pool by itself.
class EffectManager final : public Engine::Singleton<EffectManager> {
public:
    /// From a character's node to where a hit on it is shown.
    static constexpr Vec2 Chest{0.0f, 0.2f};

    EffectManager();

    static Node& CreateEffect(EffectType type, Node& parent);
    static Node& CreateEffect(EffectType type, Vec2 position);
    static Node& CreateEffect(EffectType type, Vec2 position, float rotation, Node& parent);

    /// A status effect's template plays on until whoever spawned it takes it away.
    static const Engine::Prefab<>& GetterEffect(EffectType type) { return Instance()._effects.At(type); }

    // Blasts, whose ring stops at the radius that is hit.
    static void CreateExplosion(Vec2 centre, float radius, Engine::Color color);
    static void CreateSlam(Vec2 centre, float radius, Engine::Color color);
    static void CreateHammerBlast(Vec2 centre, float radius, Engine::Color color);

    static void CreateMuzzle(Vec2 position, Vec2 direction, float scale, Engine::Color color);
    static void CreateImpact(Vec2 position, float scale, Engine::Color color);
    static void CreateLightning(Vec2 from, Vec2 to, Engine::Color color);

    /// Tints every renderer on and under a node.
    static void TintAll(const Node& node, Engine::Color tint);

private:
    FlatMap<EffectType, Engine::Prefab<>> _effects;
    Engine::Prefab<> _explosion, _slam, _hammerBlast, _muzzle, _impact, _lightning;
};

} // namespace MyScript
