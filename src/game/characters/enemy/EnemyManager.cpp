/*
 * Loads the enemy kinds, completes each with its name, sprite and prefab, and keeps track of the
 * enemies that are out of the pool. Bad configuration is refused with an exception: entries and
 * splits in the constructor, floors, projectiles and clips in OnCreate, which needs other
 * managers. After that, spawn and despawn events keep the active list up to date, and a game reset
 * empties the field through DespawnAll.
 */
#include "game/characters/enemy/EnemyManager.h"

#include <ranges>

#include "engine/storage/Config.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyBuilder.h"
#include "game/characters/enemy/abilities/BeamScript.h"
#include "game/characters/enemy/abilities/CastingCircle.h"
#include "game/characters/enemy/abilities/CastingLine.h"
#include "game/characters/enemy/abilities/ChargeScript.h"
#include "game/config/enemies/EnemyAbilityVariants.h"
#include "game/core/Events.h"
#include "game/core/KorvUtils.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/items/projectiles/ProjectileManager.h"

namespace MyScript {
namespace {

using Kinds = FlatMap<EnemyNameType, EnemyStatsSO>;
constexpr std::string_view KindsFolder = "config/enemies/kinds";

[[noreturn]] void Refuse(EnemyNameType name, std::string_view problem) {
    throw Engine::AssetError(fmt::format("{}: {}: {}", KindsFolder, name, problem));
}

// Merges the folder's files into one map and returns it only if each name has exactly one entry
// and no kind splits into itself endlessly. Later lookups with At rely on this.
Kinds LoadKinds() {
    Kinds kinds;
    for (const std::string& file : Engine::Assets::List(KindsFolder, ".json")) {
        for (auto& [name, kind] : Engine::LoadConfig<Kinds>(file)) {
            // Has to be asked before the assignment, which would silently replace the first entry.
            if (kinds.Contains(name)) Refuse(name, "has two entries");
            kinds[name] = std::move(kind);
        }
    }
    for (const EnemyNameType name : Engine::Members<EnemyNameType>()) {
        if (!kinds.Contains(name)) Refuse(name, "is missing");
    }
    if (const auto name = FindEndlessSplitter(kinds)) Refuse(*name, "splits into itself without end");
    return kinds;
}

// Covers the kind's own projectile and those of its projectile abilities. It asks
// ProjectileManager's instance, so that one's stats must be loaded by then.
void CheckProjectiles(const EnemyStatsSO& kind) {
    const auto check = [&](Symbol projectile) {
        // An empty symbol means that no projectile is set, and passes.
        if (projectile && !ProjectileManager::Instance().ProjectileStatsSos.Contains(projectile))
            Refuse(kind.NameType, fmt::format("there is no projectile \"{}\"", projectile.Name()));
    };
    check(kind.ProjectileStatsSO);
    for (const auto& ability : kind.AbilityStatsSo) {
        if (const auto* volley = dynamic_cast<const EnemyAbilityProjectileStatsSo*>(ability.get()))
            check(volley->ProjectileStatsSo);
    }
}

} // namespace

EnemyManager::EnemyManager()
    : EnemyStatsSos(LoadKinds()),
      CastingCirclePrefab("CastingCircle", CastingCircle::Build),
      CastingLinePrefab("CastingLine", CastingLine::Build),
      BeamScriptPrefab("EnemyBeam", BeamScript::Build),
      ChargePrefab("EnemyCharge", ChargeScript::Build) {
    for (auto& [name, kind] : EnemyStatsSos) {
        // The name comes from the map's key, so whatever NameType held after loading is
        // overwritten.
        kind.NameType = name;
        kind.CharacterName = KorvUtils::ToCamelCase(Engine::NameOf(name));
        kind.Sprite = Sprite(fmt::format("enemies/{}", name));
        // The prefab's builder keeps a pointer to the entry in EnemyStatsSos, and the catalogue
        // does too. Adding or removing kinds after this could leave those pointers dangling.
        kind.EnemyPrefab = {std::string(Engine::NameOf(name)),
                            [entry = &kind](Node& node) { BuildEnemy(node, *entry); }};
    }
}

void EnemyManager::OnCreate() {
    for (const DungeonFloorDataSo& floor : DungeonGameManager::Instance().DungeonFloorDataSos) {
        for (const EnemyNameType name : floor.EnemyStatsSos) {
            if (_catalogue.Contains(name)) Refuse(name, "is listed by more than one floor");
            _catalogue[name] = &GetEnemyStatsSo(name);
        }
    }
    for (const auto& [name, kind] : EnemyStatsSos) CheckProjectiles(kind);
    EnemyAnimation::CheckClips();
}

void EnemyManager::OnEnable() {
    // Appending keeps the list in spawn order, and the erase below leaves the order of the others
    // alone.
    Listen<Events::EnemyOnSpawned>(
        [this](const Events::EnemyOnSpawned& spawn) { _activeEnemies.emplace_back(spawn.Enemy); });
    Listen<Events::EnemyOnDespawned>(
        [this](const Events::EnemyOnDespawned& despawn) { std::erase(_activeEnemies, despawn.Enemy); });
    Listen<Events::GameManagerResetGame>([this] { DespawnAll(); });

    // Its routines are the last acts of the dead.
    Listen<Events::DungeonOnResetRoom>([this] { StopRoutines(); });
    Listen<Events::DungeonOnResetAllRooms>([this] { StopRoutines(); });
}

/// Nobody dies of it, so nothing is paid or unlocked.
void EnemyManager::DespawnAll() {
    // Stopped first, so that no routine of this manager goes on working for enemies that are being
    // pooled.
    StopRoutines();
    // A copy, because the despawn listener erases from `_activeEnemies` and would upset a walk
    // over the list itself.
    const auto enemies = _activeEnemies;
    // Newest first. A reference may have gone empty during the walk, hence the check before each
    // despawn.
    for (const Ref<Enemy>& enemy : enemies | std::views::reverse) {
        if (enemy) Engine::Pool::Despawn(*enemy);
    }
}

} // namespace MyScript
