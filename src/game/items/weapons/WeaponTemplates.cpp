/*
 * Builds one prefab for each weapon kind from the forms in the config file, and checks the data
 * that the weapons lean on. The constructor loads the forms, then registers for each kind a
 * factory that adds the matching component to a node. OnCreate goes through the attack clips and
 * the projectile books, so that a mistake in the data throws an AssetError there instead of
 * stalling a weapon in play.
 */
#include "game/items/weapons/WeaponTemplates.h"

#include "engine/storage/Assets.h"
#include "engine/storage/Config.h"
#include "game/items/ItemManager.h"
#include "game/items/projectiles/ProjectileManager.h"
#include "game/items/weapons/melee/AxeWeapon.h"
#include "game/items/weapons/melee/DaggerWeapon.h"
#include "game/items/weapons/melee/HammerWeapon.h"
#include "game/items/weapons/melee/SwordWeapon.h"
#include "game/items/weapons/ranged/BeamWeapon.h"
#include "game/items/weapons/ranged/ChainLightningProjectile.h"
#include "game/items/weapons/ranged/ChainLightningWeapon.h"
#include "game/items/weapons/ranged/LumarethBeamStatic.h"
#include "game/items/weapons/ranged/ProjectileWeapon.h"

namespace MyScript {
namespace {

constexpr std::string_view FormsFile = "config/items/weapon-templates.json";

/// A weapon whose clip lacked an event would never finish its attack.
void CheckAttackClip(Symbol name) {
    // Names, count and order must all match: a clip with Done before AttackDone is refused, and so
    // is one with a fifth event.
    const Engine::AnimationClip clip = WeaponTemplates::Clip(name.Name());
    if (std::ranges::equal(clip.Events, WeaponTemplates::AttackEvents, {}, &Engine::ClipEvent::Name)) return;
    throw Engine::AssetError(fmt::format(
        "config/clips/weapons.json: {}.Events: must be Started, AttackStarted, AttackDone and Done", name.Name()));
}

void CheckProjectile(const WeaponStatsSO& book) {
    if (ProjectileManager::Instance().ProjectileStatsSos.Contains(book.Projectile)) return;
    throw Engine::AssetError(fmt::format("config/items/weapons.json: {}.Projectile: there is no projectile \"{}\"",
                                         book.ItemEnumName, book.Projectile.Name()));
}

} // namespace

// The factory keeps a pointer into _forms, which holds because _forms is const and belongs to the
// same singleton as the prefabs. A kind without a form throws here, before a weapon of that kind
// can be spawned.
template <class Kind>
void WeaponTemplates::Add(WeaponKind kind) {
    const WeaponTemplateSo* form = _forms.Find(kind);
    if (!form) throw Engine::AssetError(fmt::format("{}: {}: is missing", FormsFile, kind));
    _weapons[kind] = {fmt::format("{} Weapon", kind), [form](Node& node) { node.Add<Kind>(node, *form); }};
}

WeaponTemplates::WeaponTemplates()
    : BeamProjectile("Beam", LumarethBeamStatic::Build),
      ChainLightningProjectile("Bolt", [](Node& node) { node.Add<class ChainLightningProjectile>(); }),
      _forms(Engine::LoadConfig<FlatMap<WeaponKind, WeaponTemplateSo>>(FormsFile)) {
    Add<SwordWeapon>(WeaponKind::Sword);
    Add<AxeWeapon>(WeaponKind::Axe);
    Add<HammerWeapon>(WeaponKind::Hammer);
    Add<DaggerWeapon>(WeaponKind::Dagger);
    Add<ProjectileWeapon>(WeaponKind::ProjectileBook);
    Add<BeamWeapon>(WeaponKind::BeamBook);
    Add<ChainLightningWeapon>(WeaponKind::LightningBook);
}

void WeaponTemplates::OnCreate() {
    for (const Symbol clip : {SwordWeapon::Slash180, SwordWeapon::Slash360, AxeWeapon::Slash240,
                              HammerWeapon::HammerAttack, DaggerWeapon::DaggerAttack, RangeWeapon::RangeAttack})
        CheckAttackClip(clip);
    for (const ItemBaseStatsSo* item : ItemManager::Catalogue()) {
        // The type test must come before the cast, since the catalogue hands out items by their
        // base type.
        if (item->Is(ItemType::ProjectileBook)) CheckProjectile(static_cast<const WeaponStatsSO&>(*item));
    }
}

} // namespace MyScript
