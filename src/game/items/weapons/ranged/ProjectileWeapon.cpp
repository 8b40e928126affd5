/*
 * Fires a volley of the weapon's projectile type and, with the powerup, one chasing projectile
 * more. Both start from the same shared stats, which the two helpers take by value and so can
 * change for one shot. The Wizard's gains go to the volley alone.
 */
#include "game/items/weapons/ranged/ProjectileWeapon.h"

#include "game/items/projectiles/ProjectileManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {

void ProjectileWeapon::Shoot(Node& target) {
    const ProjectileStatsSo& stats = ProjectileManager::GetProjectileStatsSo(_strike.Definition().Projectile);
    ProjectileManager::CreateProjectile(HandleWizardProgression(stats), ShotAt(target, GetInitialDamage()));
    HandlePowerupGreaterProjectileBook(stats, target);
}

ProjectileStatsSo ProjectileWeapon::HandleWizardProgression(ProjectileStatsSo stats) const {
    if (!IsHeldBy(CharacterType::Wizard, ItemName::WizardWeapon)) return stats;
    const auto extra = [](CharacterProgressionCustomType effect, int milestone) {
        return Engine::TruncateToInt(
            CharacterProgressionManager::SumMilestones(CharacterType::Wizard, effect, {milestone}));
    };
    // Each milestone value is truncated to a whole number, so 1.9 would add 1.
    stats.BounceTimes += extra(CharacterProgressionCustomType::WizardProjectileBounce, 5);
    stats.PierceTimes += extra(CharacterProgressionCustomType::WizardProjectilePierce, 20);
    return stats;
}

void ProjectileWeapon::HandlePowerupGreaterProjectileBook(ProjectileStatsSo stats, Node& target) const {
    constexpr PowerupType Greater = PowerupType::GreaterProjectileBook;
    if (!PowerupManager::IsPowerupAvailable(Greater)) return;

    // Must read the count before BaseStats is replaced below: a volley of 3 gives 3 * 15 = 45
    // degrees, while the new count of 1 would give 15 for any volley.
    stats.OptionalStats.ProjectileOffsetDegree = static_cast<float>(stats.BaseStats.ProjectileCount) * 15.0f;
    stats.OptionalStats.TimeDelaySetDirection = 0.2f;
    stats.OptionalStats.RotationSpeed = 360.0f;
    // Base stats that are not named here fall back to their defaults and keep nothing of the
    // volley's.
    stats.BaseStats = {.Type = ProjectileType::Chase, .ProjectileCount = 1, .MovementSpeed = 12.0f, .LifeTime = 5.0f};

    Shot shot = ShotAt(target, PowerupManager::GetCustomPowerupStatValue(Greater, 0) / 100.0f * GetInitialDamage());
    // Set on this shot's own copy of the strike, so the volley does not carry it.
    shot.Strike.IsGlancing = true;
    ProjectileManager::CreateSubProjectile(stats, shot);
}

Shot ProjectileWeapon::ShotAt(Node& target, float damage) const {
    return {_strike, GetNode().Position(), StatInput::FromProjectileWeapon(*_strike.ItemStats, damage), target};
}

} // namespace MyScript
