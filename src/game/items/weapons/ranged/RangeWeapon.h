#pragma once

#include "game/items/weapons/Weapon.h"

namespace MyScript {

/// A book, which stops on its orbit to gather its spell and casts it from there.
class RangeWeapon : public Weapon {
public:
    static inline const Symbol RangeAttack{"RangeAttack"};

    float GetInitialDamage() const override;

protected:
    RangeWeapon(Node& node, const WeaponTemplateSo& form);

    virtual void Shoot(Node& target) = 0;

private:
    void SetEffectColor(Engine::Color color) override;
    void HandleAttack() override;
    void OnAttackAnimationAttackStartedEvent() override;
    void OnAttackAnimationDoneEvent() override;

    Node& _halo;
};

} // namespace MyScript
