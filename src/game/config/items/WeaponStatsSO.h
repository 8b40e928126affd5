#pragma once

#include "engine/base/Color.h"
#include "game/config/characters/StatusEffectStats.h"
#include "game/config/items/ItemBaseStatsSo.h"

namespace MyScript {

/// Which object fights for a weapon item. Each is also an `ItemType` of the same name.
NAMED_ENUM(WeaponKind, Sword, Axe, Hammer, Dagger, ProjectileBook, BeamBook, LightningBook);

/// The definition of an item for which `IsWeapon` holds.
struct WeaponStatsSO final : ItemBaseStatsSo {
    /// The one kind among its `Types`.
    WeaponKind Kind = WeaponKind::Sword;
    Sprite WeaponSprite;
    SoundType WeaponSoundType = SoundType::None;
    struct StatusEffectStats StatusEffectStats;

    /// Of its trail, blast, beam or bolts.
    Engine::Color EffectColor;

    /// A melee weapon's two flights, in seconds at one attack a second.
    float MoveToTargetTime = 0.0f;
    float ReturnToPlayerTime = 0.0f;

    float HammerExplosionLocalScale = 1.0f;

    /// What a projectile book shoots: an entry of config/items/projectiles.json.
    Symbol Projectile;

    std::vector<CustomStatValue> GetOtherStatsValue() const override;
    std::vector<CustomStatValue> GetStatusEffectStatsValue() const override;
    void Read(Engine::ConfigReader& in) override;
};

} // namespace MyScript
