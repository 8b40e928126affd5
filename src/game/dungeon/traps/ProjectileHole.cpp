#include "game/dungeon/traps/ProjectileHole.h"

#include "engine/animation/Animator.h"
#include "engine/levels/CellGrid.h"
#include "game/core/Layers.h"
#include "game/dungeon/rooms/Furniture.h"

namespace MyScript {
namespace {

const Sprite Mouth{"props/ProjectileHole"};

} // namespace

void ProjectileHole::Build(Node& container, Engine::Vec2i wall) {
    Node& node = container.AddChild("Projectile Hole", Engine::CentreOf(wall));
    auto& trap = node.Add<ProjectileHole>();
    node.AddChild("Mouth").Add<Engine::SpriteRenderer>(Mouth, SortingLayers::BackWall, 4);
    Furniture::AddGlow(node, 2.4f, Engine::Palette::Red.WithAlpha(0.9f), {0.0f, -0.1f}).GetNode().SetActive(false);

    Engine::Animator& animator = trap.Animate(node, "Hole_Shoot");
    trap.KeepTimeBy(animator);
}

} // namespace MyScript
