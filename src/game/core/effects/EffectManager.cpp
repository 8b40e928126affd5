#include "game/core/effects/EffectManager.h"

#include "engine/render/Renderer.h"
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
    blast.SetLocalScale(radius);
    EffectManager::TintAll(*blast.FindChild(EffectTemplates::Coloured), color);
}

} // namespace

EffectManager::EffectManager()
    : _explosion("Explosion", EffectTemplates::BuildExplosion), _slam("Slam", EffectTemplates::BuildSlam) {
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

void EffectManager::TintAll(const Node& node, Engine::Color tint) {
    for (const auto& renderer : node.FindAllInChildren<Engine::Renderer>()) renderer->Tint = tint;
}

} // namespace MyScript
