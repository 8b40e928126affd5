/*
 * Leaves a fading copy of a sprite where it stood. `Spawn` takes a ghost from the pool, copies the
 * pose and look of the original, and books its return, while `Update` lowers the alpha over the
 * same lifetime.
 */
#include "game/characters/DashGhosting.h"

#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "game/core/GetManager.h"

namespace MyScript {
namespace {

constexpr Engine::Color GhostTint = Engine::Color::Hex(0xbfd8ff, 0.5f);

// Below everything that stands, so that it never hides the one who left it.
const Engine::Prefab<DashGhosting> Template("DashGhosting", [](Node& node) {
    node.Add<DashGhosting>();
    node.Add<Engine::SpriteRenderer>(Sprite{}, SortingLayers::Dynamic, -1);
});

} // namespace

void DashGhosting::Spawn(const Engine::SpriteRenderer& original, float lifetime) {
    const Node& source = original.GetNode();
    auto& ghost = Engine::Pool::Spawn(Template, source.Position() + source.DrawOffset(),
                                      &GetManager::GetEffectContainer(), source.Rotation());
    const Engine::Affine& world = source.World();
    // Axis lengths are never negative, so the mirroring has to come from the sign of the cross
    // product. Axes (-1, 0) and (0, 1) give -1, and the ghost gets a negative X scale.
    const float mirrored = Engine::Cross(world.AxisX, world.AxisY);
    ghost.GetNode().SetLocalScale({std::copysign(world.AxisX.Length(), mirrored), world.AxisY.Length()});

    ghost._sprite->Sprite = original.Sprite;
    ghost._sprite->Pivot = original.Pivot;
    ghost._sprite->Size = original.Size;
    ghost._sprite->Tint = GhostTint;
    ghost._lifetime = lifetime;
    // A pooled ghost still has the age of its last use.
    ghost._age = 0.0f;
    Engine::Pool::Despawn(ghost.GetNode(), lifetime);
}

void DashGhosting::OnCreate() {
    _sprite = &GetNode().Get<Engine::SpriteRenderer>();
}

void DashGhosting::Update() {
    _age += Engine::Time::Delta();
    // The factor falls from 1 to 0: at age 0.1 of 0.4 it is 0.75, so the alpha is 0.375.
    _sprite->Tint.A = GhostTint.A * Engine::InverseLerp(_lifetime, 0.0f, _age);
}

} // namespace MyScript
