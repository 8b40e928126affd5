/*
 * Spawns the shared effects from pooled templates and books their return in the same step.
 * `CreateEffect` and the blasts go through `ForAWhile` and stay 2.5 seconds; muzzles, impacts and
 * lightning go through `CreateFlash` and stay 0.4. A node handed back to the caller is therefore
 * on loan, and must not be used after its time. Blasts and flashes hang under the effect container
 * of `GetManager`, which must exist first.
 */
#include "game/core/effects/EffectManager.h"

#include "engine/base/Random.h"
#include "engine/render/Lightning.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectTemplates.h"

namespace MyScript {
namespace {

using Engine::Pool;

Node& ForAWhile(Node& effect) {
    constexpr float Lifetime = 2.5f;
    Pool::Despawn(effect, Lifetime);
    return effect;
}

void CreateBlast(const Engine::Prefab<>& prefab, Vec2 centre, float radius, Engine::Color color) {
    Node& blast = ForAWhile(Pool::Spawn(prefab, centre, &GetManager::GetEffectContainer()));
    // The radius serves directly as the scale, which fits a template built with a radius of 1.
    blast.SetLocalScale(radius);
    // Only the `Coloured` child takes the tint, so the rest of the blast keeps its own colours.
    EffectManager::TintAll(*blast.FindChild(EffectTemplates::Coloured), color);
}

/// These come by the hundred, so each goes back to the pool as soon as it has played.
Node& CreateFlash(const Engine::Prefab<>& prefab, Vec2 position, float scale, Engine::Color color) {
    constexpr float Lifetime = 0.4f;
    Node& flash = Pool::Spawn(prefab, position, &GetManager::GetEffectContainer());
    Pool::Despawn(flash, Lifetime);
    flash.SetLocalScale(scale);
    EffectManager::TintAll(flash, color);
    return flash;
}

} // namespace

EffectManager::EffectManager()
    : _explosion("Explosion", EffectTemplates::BuildExplosion),
      _slam("Slam", EffectTemplates::BuildSlam),
      _hammerBlast("Hammer Blast", EffectTemplates::BuildHammerBlast),
      _muzzle("Muzzle", EffectTemplates::BuildMuzzle),
      _impact("Impact", EffectTemplates::BuildImpact),
      _lightning("Lightning", EffectTemplates::BuildLightning) {
    // `type` is captured by value, because the builder is kept in the prefab and may run after the
    // loop variable is gone.
    for (const EffectType type : Engine::Members<EffectType>())
        _effects[type] = {fmt::format("Effect{}", type), [type](Node& node) { EffectTemplates::Build(node, type); }};
}

Node& EffectManager::CreateEffect(EffectType type, Node& parent) {
    return ForAWhile(Pool::Spawn(GetterEffect(type), parent));
}

Node& EffectManager::CreateEffect(EffectType type, Vec2 position) {
    return ForAWhile(Pool::Spawn(GetterEffect(type), position));
}

Node& EffectManager::CreateEffect(EffectType type, Vec2 position, float rotation, Node& parent) {
    return ForAWhile(Pool::Spawn(GetterEffect(type), position, &parent, rotation));
}

void EffectManager::CreateExplosion(Vec2 centre, float radius, Engine::Color color) {
    CreateBlast(Instance()._explosion, centre, radius, color);
}

void EffectManager::CreateSlam(Vec2 centre, float radius, Engine::Color color) {
    CreateBlast(Instance()._slam, centre, radius, color);
}

void EffectManager::CreateHammerBlast(Vec2 centre, float radius, Engine::Color color) {
    CreateBlast(Instance()._hammerBlast, centre, radius, color);
}

void EffectManager::CreateMuzzle(Vec2 position, Vec2 direction, float scale, Engine::Color color) {
    CreateFlash(Instance()._muzzle, position, scale, color).SetUp(direction);
}

void EffectManager::CreateImpact(Vec2 position, float scale, Engine::Color color) {
    CreateFlash(Instance()._impact, position, scale, color);
}

void EffectManager::CreateLightning(Vec2 from, Vec2 to, Engine::Color color) {
    const Node& arc = CreateFlash(Instance()._lightning, to, 1.0f, color);
    arc.Get<Engine::Lightning>().Strike(from, to);

    auto& forks = arc.FindChild(EffectTemplates::Forks)->Get<Engine::Lightning>();
    Engine::Random& random = Engine::Random::Cosmetic();
    for (const float side : {-1.0f, 1.0f}) {
        // For an arc from (0, 0) to (10, 0), a fork starts between x = 2 and x = 8, leaves at 25
        // to 55 degrees and is 0.7 to 1.3 units long. The sign of `side` sends one fork to either
        // side.
        const Vec2 root = Engine::Lerp(from, to, random.Range(0.2f, 0.8f));
        const Vec2 way = Engine::Direction(from, to).Rotated(side * random.Range(25.0f, 55.0f));
        forks.Strike(root, root + way * random.Range(0.7f, 1.3f));
    }
}

// The tint is replaced, not multiplied, so the colour of a pooled node's last use does not show
// through. The whole subtree is walked, which is how the forks under a lightning arc get their
// colour.
void EffectManager::TintAll(const Node& node, Engine::Color tint) {
    for (const auto& component : node.Components()) {
        if (auto* renderer = dynamic_cast<Engine::Renderer*>(component.get())) renderer->Tint = tint;
    }
    for (const Node* child : node.Children()) TintAll(*child, tint);
}

} // namespace MyScript
