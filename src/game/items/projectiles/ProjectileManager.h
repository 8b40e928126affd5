#pragma once

#include "engine/scene/Pool.h"
#include "game/items/projectiles/Projectile.h"

namespace MyScript {

/// Turns a projectile's configuration into a volley, and clears the air when a boss dies or the game is reset.
class ProjectileManager final : public Engine::Singleton<ProjectileManager> {
public:
    ProjectileManager();

    static const ProjectileStatsSo& GetProjectileStatsSo(Symbol name) { return Instance().ProjectileStatsSos.At(name); }

    /// A fan about `direction`: 0, +o, -o, +2o and so on. A weapon's volley gains the hero's extra projectiles.
    /// A `Spread` is a full circle that starts towards the target instead, and gains none.
    static void CreateProjectile(const ProjectileStatsSo& stats, const Shot& shot, Vec2 direction);
    /// Aimed at the shot's target.
    static void CreateProjectile(const ProjectileStatsSo& stats, const Shot& shot);
    /// A fan about the way to the target that leaves its middle out.
    static void CreateSubProjectile(const ProjectileStatsSo& stats, const Shot& shot);

    /// Oldest first.
    static const std::vector<Projectile*>& ActiveProjectiles() { return Instance()._activeProjectiles; }
    static void Subscribe(Projectile& projectile) { Instance()._activeProjectiles.push_back(&projectile); }
    static void Unsubscribe(Projectile& projectile);
    static void RemoveAllProjectiles();

    FlatMap<Symbol, ProjectileStatsSo> ProjectileStatsSos;

private:
    void OnCreate() override;
    void OnEnable() override;

    static void CreateSpreadProjectile(const ProjectileStatsSo& stats, const Shot& shot);
    static void CreateFan(const ProjectileStatsSo& stats, const Shot& shot, Vec2 direction, int first, int count);
    static void Launch(const ProjectileStatsSo& stats, const Shot& shot, Vec2 direction);

    const FlatMap<Symbol, ProjectileVisualSo> _visuals;
    FlatMap<Symbol, Engine::Prefab<Projectile>> _prefabs;
    std::vector<Projectile*> _activeProjectiles;
};

} // namespace MyScript
