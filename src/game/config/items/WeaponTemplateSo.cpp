/*
 * Loads the build of one weapon object; the orbit and the width must be present, while the edge,
 * ribbon and particle numbers may be left out.
 */
#include "game/config/items/WeaponTemplateSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

void WeaponTemplateSo::Read(Engine::ConfigReader& in) {
    in.Required("RotationSpeed", RotationSpeed);
    in.Required("RotationOffset", RotationOffset);
    in.Required("Size", Size);
    in.Optional("Reach", Reach);
    in.Optional("EdgeRadius", EdgeRadius);
    in.Optional("RibbonWidth", RibbonWidth);
    in.Optional("SlashParticleRateOverDistance", SlashParticleRateOverDistance);
}

} // namespace MyScript
