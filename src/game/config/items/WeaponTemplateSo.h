#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// The build of one kind of weapon object: an entry of config/items/weapon-templates.json.
struct WeaponTemplateSo {
    /// The orbit, in degrees a second and in units from the hero.
    float RotationSpeed = 0.0f;
    float RotationOffset = 0.0f;
    /// The drawing's width.
    float Size = 1.0f;

    /// A melee weapon's edge runs this far out from the point that it swings about, and hits within this radius.
    float Reach = 0.0f;
    float EdgeRadius = 0.0f;
    float RibbonWidth = 0.0f;
    float SlashParticleRateOverDistance = 0.0f;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
