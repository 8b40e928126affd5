/*
 * Turns projectile stats into volleys: it works out how many shots there are and which way each
 * one faces, then spawns them from one prefab per visual. Fans and full circles both end in
 * Launch, which places, turns and initialises a single shot. Live shots enter and leave
 * _activeProjectiles through their own OnEnable and OnDisable, and that list is what gets cleared
 * on a boss's death or a reset.
 */
#include "game/items/projectiles/ProjectileManager.h"

#include <ranges>

#include "engine/storage/Assets.h"
#include "engine/storage/Config.h"
#include "game/core/Events.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

constexpr std::string_view ProjectilesFile = "config/items/projectiles.json";

int HandlePyromancerProgression(ItemName weapon, int projectileCount) {
    constexpr CharacterType Pyromancer = CharacterType::Pyromancer;
    if (CharacterSelectionManager::CurrentSelectedCharacter() != Pyromancer || weapon != ItemName::PyromancerWeapon)
        return projectileCount;

    // Each milestone is rounded by itself: two bonuses of 0.4 add nothing, though their sum would
    // round to 1.
    for (const int milestone : {10, 20}) {
        projectileCount += Engine::RoundToInt(CharacterProgressionManager::SumMilestones(
            Pyromancer, CharacterProgressionCustomType::PyromancerWeaponProjectileCount, {milestone}));
    }
    return projectileCount;
}

int CountOf(const ProjectileStatsSo& stats, const WeaponStrike& strike) {
    const int count = stats.BaseStats.ProjectileCount;
    // Without item stats there is no weapon behind the strike, so the hero's bonuses are left out.
    if (!strike.ItemStats) return count;
    const float bonus = WeaponSpecialBuffStats::Get(WeaponSpecialStatType::ProjectileBookProjectileCount);
    return HandlePyromancerProgression(strike.Definition().ItemEnumName, count + Engine::RoundToInt(bonus));
}

Vec2 Aim(const Shot& shot) {
    return Engine::Direction(shot.Position, shot.Target->Position());
}

} // namespace

ProjectileManager::ProjectileManager()
    : ProjectileStatsSos(Engine::LoadConfig<FlatMap<Symbol, ProjectileStatsSo>>(ProjectilesFile)),
      _visuals(Engine::LoadConfig<FlatMap<Symbol, ProjectileVisualSo>>("config/items/projectile-visuals.json")) {
    // Each prefab keeps a pointer into _visuals, which holds because that map is const and its
    // entries never move.
    for (const auto& [name, visual] : _visuals)
        _prefabs[name] = {"Projectile", [look = &visual](Node& node) { Projectile::Build(node, *look); }};
}

// Checks the links between the two files at start, so that a wrong visual name fails here with its
// entry named and not at the first shot.
void ProjectileManager::OnCreate() {
    for (const auto& [name, stats] : ProjectileStatsSos) {
        if (_visuals.Contains(stats.VisualStats.VisualSo)) continue;
        throw Engine::AssetError(fmt::format("{}: {}.VisualStats: there is no visual \"{}\"", ProjectilesFile,
                                             name.Name(), stats.VisualStats.VisualSo.Name()));
    }
}

void ProjectileManager::OnEnable() {
    Listen<Events::EnemyOnBossDeath>([] { RemoveAllProjectiles(); });
    Listen<Events::GameManagerResetGame>([] { RemoveAllProjectiles(); });
}

void ProjectileManager::CreateProjectile(const ProjectileStatsSo& stats, const Shot& shot, Vec2 direction) {
    if (stats.BaseStats.Type == ProjectileType::Spread) return CreateSpreadProjectile(stats, shot);
    CreateFan(stats, shot, direction, 0, CountOf(stats, shot.Strike));
}

void ProjectileManager::CreateProjectile(const ProjectileStatsSo& stats, const Shot& shot) {
    CreateProjectile(stats, shot, Aim(shot));
}

// Starting at 1 skips the shot along the middle while the count stays whole: 4 shots with an
// offset of 15 go to +15, -15, +30 and -30.
void ProjectileManager::CreateSubProjectile(const ProjectileStatsSo& stats, const Shot& shot) {
    CreateFan(stats, shot, Aim(shot), 1, stats.BaseStats.ProjectileCount);
}

void ProjectileManager::CreateSpreadProjectile(const ProjectileStatsSo& stats, const Shot& shot) {
    const Node* dealer = shot.Strike.DealerTransform;
    // The angle is measured from the dealer, not from shot.Position. Without a target or a dealer
    // the circle starts at 0 degrees.
    const float start = shot.Target && dealer ? (shot.Target->Position() - dealer->Position()).Angle() : 0.0f;
    const int count = stats.BaseStats.ProjectileCount;
    stats.OptionalStats.CameraShakeStats.Trigger();
    for (int i = 0; i < count; ++i)
        Launch(stats, shot, Vec2::FromAngle(start + static_cast<float>(i) * 360.0f / static_cast<float>(count)));
}

void ProjectileManager::CreateFan(const ProjectileStatsSo& stats, const Shot& shot, Vec2 direction, int first,
                                  int count) {
    stats.OptionalStats.CameraShakeStats.Trigger();
    for (int i = first; i < first + count; ++i) {
        // Odd indices go one way and even ones the other: 0, 1, 2, 3, 4 become 0, +1, -1, +2, -2
        // steps.
        const int steps = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
        Launch(stats, shot, direction.Rotated(static_cast<float>(steps) * stats.OptionalStats.ProjectileOffsetDegree));
    }
}

void ProjectileManager::Launch(const ProjectileStatsSo& stats, const Shot& shot, Vec2 direction) {
    Projectile& projectile = Engine::Pool::Spawn(Instance()._prefabs.At(stats.VisualStats.VisualSo), shot.Position);
    // The direction must be set first, because Initialization may replace it with a random one and
    // turns the muzzle effect by the result.
    projectile.GetNode().SetUp(direction);
    projectile.Initialization(stats, shot);
}

void ProjectileManager::Unsubscribe(Projectile& projectile) {
    // A shot may still be disabled when the manager no longer exists.
    if (HasInstance()) std::erase(Instance()._activeProjectiles, &projectile);
}

void ProjectileManager::RemoveAllProjectiles() {
    // Each Kill leads to Unsubscribe, which erases from _activeProjectiles. Taking the list out
    // first keeps the loop's own copy unchanged while that happens.
    const auto projectiles = std::exchange(Instance()._activeProjectiles, {});
    for (Projectile* projectile : projectiles | std::views::reverse) projectile->Kill(true);
}

} // namespace MyScript
