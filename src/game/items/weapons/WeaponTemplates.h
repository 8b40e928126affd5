#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Pool.h"
#include "game/config/items/WeaponStatsSO.h"
#include "game/config/items/WeaponTemplateSo.h"

namespace MyScript {

class ChainLightningProjectile;
class LumarethBeamStatic;
class Weapon;

/// The object templates of the seven kinds of weapon, and of what they send out.
class WeaponTemplates final : public Engine::Singleton<WeaponTemplates> {
public:
    /// What every attack clip carries, in time order. The middle two bound its damaging part.
    static inline const std::array<Symbol, 4> AttackEvents{Symbol{"Started"}, Symbol{"AttackStarted"},
                                                           Symbol{"AttackDone"}, Symbol{"Done"}};

    WeaponTemplates();

    static const Engine::Prefab<Weapon>& Of(WeaponKind kind) { return Instance()._weapons.At(kind); }
    static Engine::AnimationClip Clip(std::string_view name) { return Engine::AnimationClip::Load("weapons", name); }

    const Engine::Prefab<LumarethBeamStatic> BeamProjectile;
    const Engine::Prefab<class ChainLightningProjectile> ChainLightningProjectile;

private:
    void OnCreate() override;

    template <class Kind>
    void Add(WeaponKind kind);

    const FlatMap<WeaponKind, WeaponTemplateSo> _forms;
    FlatMap<WeaponKind, Engine::Prefab<Weapon>> _weapons;
};

} // namespace MyScript
