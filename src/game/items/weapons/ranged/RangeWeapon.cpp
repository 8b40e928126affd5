/*
 * Drives the attack of a weapon that casts from where it is: a bool starts the clip, the start
 * event makes sure of a target and calls the derived Shoot, and the done event clears the bool and
 * lets the weapon orbit again. A halo on the arm takes the effect colour.
 */
#include "game/items/weapons/ranged/RangeWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {
namespace {

const Sprite Rune{"effects/Rune"}, Glow{"effects/Glow"};

} // namespace

RangeWeapon::RangeWeapon(Node& node, const WeaponTemplateSo& form) : Weapon(node, form), _halo(_arm.AddChild("Halo")) {
    _halo.SetActive(false);
    // Both sprites add their light to what is behind them, and the wider glow reaches past the
    // rune.
    for (const auto& [sprite, width] : {std::pair{Rune, 1.25f}, {Glow, 1.9f}}) {
        auto& light = _halo.Add<Engine::SpriteRenderer>(sprite, SortingLayers::Effect, -1);
        light.Size = Vec2{width, width};
        light.Blend = Engine::Blend::Additive;
    }
    AddAttackClip(RangeAttack);
}

void RangeWeapon::SetEffectColor(Engine::Color color) {
    EffectManager::TintAll(_halo, color.WithAlpha(0.8f));
}

float RangeWeapon::GetInitialDamage() const {
    return FavouredDamage(PowerupType::RangedFavor, PowerupType::MeleeFavor);
}

void RangeWeapon::HandleAttack() {
    _animator.SetBool(RangeAttack, true);
}

void RangeWeapon::OnAttackAnimationAttackStartedEvent() {
    // The target may have been switched off since it was chosen, so it is checked again here. If
    // the new search finds nobody, there is neither sound nor shot.
    if (CurrentTarget && !CurrentTarget->IsActiveInHierarchy()) CurrentTarget = nullptr;
    if (!CurrentTarget) LookForTarget();
    if (!CurrentTarget) return;

    SoundManager::PlaySound(_strike.Definition().WeaponSoundType);
    Shoot(*CurrentTarget);
}

void RangeWeapon::OnAttackAnimationDoneEvent() {
    Weapon::OnAttackAnimationDoneEvent();
    _animator.SetBool(RangeAttack, false);
    CanRotateAroundPlayer = true;
}

} // namespace MyScript
