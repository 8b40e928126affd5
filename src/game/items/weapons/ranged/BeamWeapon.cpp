/*
 * Turns each shot into a full-strength beam at the target and, for a qualifying Elf, into further
 * beams at a share of the damage. One helper spawns them all from the weapon's place into a shared
 * container, so a beam does not follow the weapon.
 */
#include "game/items/weapons/ranged/BeamWeapon.h"

#include "game/core/GetManager.h"
#include "game/items/weapons/WeaponTemplates.h"
#include "game/items/weapons/ranged/LumarethBeamStatic.h"
#include "game/progression/experience/CharacterProgressionManager.h"

namespace MyScript {

void BeamWeapon::Shoot(Node& target) {
    CreateBeam(target, 100.0f);
    HandleElfProgression();
}

void BeamWeapon::HandleElfProgression() const {
    if (!IsHeldBy(CharacterType::Elf, ItemName::ElfWeapon) || !IsSpecialWeapon()) return;
    const auto sum = [](std::initializer_list<int> milestones, std::size_t index) {
        return CharacterProgressionManager::SumMilestones(
            CharacterType::Elf, CharacterProgressionCustomType::ElfWeaponAdditionalBeam, milestones, index);
    };
    // Each milestone is truncated by itself: 1.5 and 1.5 give 1 + 1 = 2 beams, not 3.
    const int count = Engine::TruncateToInt(sum({10}, 0)) + Engine::TruncateToInt(sum({20}, 0));
    const float percentage = sum({10, 20}, 1);
    if (percentage <= 0.0f) return;

    // Nobody is left out of this search, so it can find the main beam's target again. If it finds
    // no one, no beam is added.
    const Node* furthest = GetManager::GetTarget(GetNode().Position(), _strike.Stat(WeaponStatType::Range),
                                                 _strike.TargetType, {}, true, true);
    for (int i = 0; furthest && i < count; ++i) CreateBeam(*furthest, percentage);
}

void BeamWeapon::CreateBeam(const Node& target, float damagePercentage) const {
    const Vec2 position = GetNode().Position();
    auto& beam =
        Engine::Pool::Spawn(WeaponTemplates::Instance().BeamProjectile, position, &GetManager::GetEffectContainer());
    // Turn it first: UpdateStats looks for a wall along the beam's up axis.
    beam.GetNode().SetUp(target.Position() - position);
    beam.UpdateStats(_strike, _strike.Stat(WeaponSpecialStatType::BeamBookLength),
                     _strike.Stat(WeaponSpecialStatType::BeamBookWidth), damagePercentage);
}

} // namespace MyScript
