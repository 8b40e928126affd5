/*
 * Turns the end of the hammer's swing into a blast that damages, knocks back and affects enemies
 * in a circle around the weapon's node. The melee base still handles the flight and the clip, but
 * the edge sweep is empty here, so AttackDone is the moment that hurts. A held GreaterHammer
 * powerup sets off a smaller blast before the full one. In the Dwarf's hands a blast may also slow
 * its victims, by amounts worked out from the milestones.
 */
#include "game/items/weapons/melee/HammerWeapon.h"

#include "game/characters/MyStatusEffect.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/services/CameraManager.h"
#include "game/core/services/SoundManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {
namespace {

struct Slow {
    float Percent = 0.0f;
    float Duration = 0.0f;
};

/// Strength and duration add up over the milestones, but what bosses resist is the latest milestone's alone.
std::optional<Slow> DwarfSlow(CharacterProgressionCustomType effect, const IDamageable& target) {
    Slow slow;
    float resisted = 0.0f;
    // If milestone 10 gives 20 percent for 2 with a resistance of 50, and milestone 20 gives 10
    // percent for 1 with 30, the result is 30 percent for 3, cut to 21 percent on a boss. A
    // milestone that gives neither strength nor duration leaves the earlier resistance in place.
    for (const int milestone : {10, 20}) {
        const auto value = [&](std::size_t index) {
            return CharacterProgressionManager::SumMilestones(CharacterType::Dwarf, effect, {milestone}, index);
        };
        slow.Percent += value(0);
        slow.Duration += value(1);
        if (value(0) != 0.0f || value(1) != 0.0f) resisted = value(2);
    }
    if (slow.Percent <= 0.0f || slow.Duration <= 0.0f) return std::nullopt;
    if (target.IsBossOrCommander()) slow.Percent -= slow.Percent * resisted / 100.0f;
    return slow;
}

} // namespace

void HammerWeapon::OnArrival() {
    // Whichever way it came, it falls from above.
    Glide([this] { GetNode().SetRotation(0.0f); });
    MeleeWeapon::OnArrival();
}

void HammerWeapon::OnAttackAnimationAttackDoneEvent() {
    constexpr PowerupType GreaterHammer = PowerupType::GreaterHammer;
    MeleeWeapon::OnAttackAnimationAttackDoneEvent();
    SoundManager::PlaySound(SoundType::HammerExplosion);
    CameraManager::ShakeCamera(CameraShakeType::ProjectileMedium);

    // The smaller blast reaches half as far, so enemies near the centre can take both: with 30
    // percent and 100 damage, 30 and then 100 before defences.
    if (const auto percent = PowerupManager::GetHeldPowerupStatValue(GreaterHammer))
        Explode(0.5f, *percent / 100.0f * GetInitialDamage());
    Explode(1.0f, GetInitialDamage());
}

void HammerWeapon::Explode(float share, float damage) {
    const WeaponStatsSO& definition = _strike.Definition();
    const Vec2 centre = GetNode().Position();
    EffectManager::CreateHammerBlast(centre, share * definition.HammerExplosionLocalScale, definition.EffectColor);

    Engine::Physics::OverlapCircle(centre, share * _strike.Stat(WeaponSpecialStatType::HammerExplosionRadius),
                                   GetManager::TargetContactFilters(_strike.TargetType), _blasted);
    for (const Engine::Collider* other : _blasted) {
        const auto victim = Victim::Of(other->GetNode(), _strike.TargetType);
        // Earlier hits in this loop may pool a node or switch the weapon off, so both are tested
        // anew for each collider.
        if (!victim || !IsActive()) continue;
        _strike.Hit(*victim, damage);
        _strike.KnockBackEnemy(*victim);
        _strike.ApplyEffect(*victim);
        HandleDwarfProgression(*victim);
    }
}

void HammerWeapon::HandleDwarfProgression(const Victim& victim) const {
    using enum CharacterProgressionCustomType;
    if (!IsHeldBy(CharacterType::Dwarf, ItemName::DwarfWeapon) || !IsSpecialWeapon()) return;
    auto* host = victim.Body.Find<MyStatusEffect>();
    if (!host) return;

    if (const auto slow = DwarfSlow(DwarfWeaponASSlow, victim.Damageable))
        host->AddSlowAttackSpeedStatusEffect(slow->Duration, _strike.DealerTransform, slow->Percent);
    if (const auto slow = DwarfSlow(DwarfWeaponMSSlow, victim.Damageable))
        host->AddSlowMovementSpeedStatusEffect(slow->Duration, _strike.DealerTransform, slow->Percent);
}

} // namespace MyScript
