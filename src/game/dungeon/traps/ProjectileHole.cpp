/*
 * Builds a mouth in the wall whose one clip does two jobs: its shoot event fires a dart, and its
 * closing event, through KeepTimeBy, times the pause before the next. Build adds no collider, so
 * the harm is done by the dart and not by ITrap's contact.
 */
#include "game/dungeon/traps/ProjectileHole.h"

#include "engine/animation/Animator.h"
#include "engine/levels/CellGrid.h"
#include "game/core/Layers.h"
#include "game/dungeon/rooms/Furniture.h"
#include "game/items/projectiles/ProjectileManager.h"

namespace MyScript {
namespace {

const Symbol Shoot{"ProjectileShoot"};
const Symbol Dart{"TrapDart"};
const Sprite Mouth{"props/ProjectileHole"};

/// Just clear of the wall, which would stop the shot.
constexpr Vec2 Muzzle{0.0f, -0.85f};

} // namespace

void ProjectileHole::Build(Node& container, Engine::Vec2i wall) {
    Node& node = container.AddChild("Projectile Hole", Engine::CentreOf(wall));
    auto& trap = node.Add<ProjectileHole>();
    node.AddChild("Mouth").Add<Engine::SpriteRenderer>(Mouth, SortingLayers::BackWall, 4);
    Furniture::AddGlow(node, 2.4f, Engine::Palette::Red.WithAlpha(0.9f), {0.0f, -0.1f}).GetNode().SetActive(false);

    Engine::Animator& animator = trap.Animate(node, "Hole_Shoot");
    animator.OnEvent(Shoot).Connect(trap, &ProjectileHole::OnProjectileShot);
    trap.KeepTimeBy(animator);
}

void ProjectileHole::OnProjectileShot() {
    // Damage is read at the moment of the shot, so a new Initialization counts from the next dart
    // on. The trap's node goes along with the target type in Strike.
    const Shot shot{.Strike = {TargetType::Player, GetNode()},
                    .Position = GetNode().Position() + Muzzle,
                    .Input = {.DealerInitialDamage = Damage}};
    ProjectileManager::CreateProjectile(ProjectileManager::GetProjectileStatsSo(Dart), shot, Engine::South.ToVec2());
}

} // namespace MyScript
