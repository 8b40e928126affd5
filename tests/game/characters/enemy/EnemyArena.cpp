/*
 * Sets up a patch of open ground for enemy tests and puts enemies, walls and the hero on it. The
 * constructor has to come first, because it moves the hero there, starts counting blows and adds
 * the navigation grid that AddWall scans again. Spawned enemies belong to the entrance room, whose
 * wave state is shared with the running game. Clear undoes a fight so that one arena can serve
 * several cases.
 */
#include "game/characters/enemy/EnemyArena.h"

#include "engine/navigation/Navigation.h"
#include "engine/storage/Config.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/EnemyMovement.h"
#include "game/characters/enemy/abilities/ChargeScript.h"
#include "game/characters/enemy/abilities/EnemyHazard.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {

EnemyArena::EnemyArena(DifficultyType difficulty, CharacterType hero) : HeroArena(hero, difficulty) {
    MoveHero({});
    Hero().GetMyCharacterHealth().SetMaximumHealth(1e6f, true);
    // Counts each time the hero takes damage, so the hero must outlast many blows for the count to
    // go on.
    Hero().IDamageable->OnTakeDamage.Connect(Hero(), [this] { ++Hits; });
    Engine::Navigation::Instance().AddGrid(
        {.Centre = Middle, .Size = {30, 30}, .Obstacles = Engine::MaskOf(Layers::Obstacle)});

    // Past its last wave, so that the room sends nobody when a test's enemies are dead.
    Room().CurrentWaveIndex = 1;
    Room().InitialSpawnLocations = {Middle + NearPoint, Middle + FarPoint};
}

DungeonRoomManager& EnemyArena::Room() {
    return *DungeonGameManager::Instance().EntranceRoomManager;
}

void EnemyArena::AddWall(Vec2 centre, Vec2 size) {
    Room().GetNode().Build("Wall", [&](Node& wall) {
        wall.Layer = Layers::Obstacle;
        wall.Tag = Tags::World;
        wall.SetPosition(Middle + centre);
        wall.Add<Engine::BoxCollider>(size);
    });
    // The grid was added before this wall existed, so it is scanned again for paths to lead round
    // it.
    Engine::Navigation::Instance().Scan();
}

Enemy& EnemyArena::Spawn(EnemyNameType kind, Vec2 position, const EnemySpawnStats& spawn) {
    Enemy& enemy =
        Engine::Pool::Spawn(EnemyManager::GetEnemyStatsSo(kind).EnemyPrefab, Middle + position, Room().EnemyContainer);
    enemy.Initialization(&Room(), spawn);
    return enemy;
}

Enemy& EnemyArena::SpawnCaster(std::string_view abilities, Vec2 position) {
    std::vector<std::shared_ptr<const EnemyAbilityStatsSo>> list;
    Engine::ConfigReader::Parse("test", abilities, [&](Engine::ConfigReader& in) {
        in.EachElement([&](Engine::ConfigReader& entry) { list.push_back(EnemyAbilityStatsSo::ReadVariant(entry)); });
    });
    // The arena keeps a share of each parsed ability, so they live at least as long as it does.
    _abilities.insert(_abilities.end(), list.begin(), list.end());

    Enemy& enemy = Spawn(EnemyNameType::SkeletonSword, position, {.ShouldGiveReward = false});
    enemy.EnemyAbilityManager->Initialization(list);
    enemy.EnemyDamage->CurrentState = EnemyDamage::State::Inactive;
    enemy.EnemyMovement->MovementForbidden = true;
    return enemy;
}

bool EnemyArena::RunUntilInUse(const Enemy& enemy, bool isInUse) {
    return RunUntil([&] { return enemy.EnemyAbilityManager->UsingAbility.IsUsing == isInUse; });
}

void EnemyArena::Clear() {
    Room().RemainingEnemies.clear();
    // Walks over a copy, so the loop stays valid if despawning changes the list of active enemies.
    for (const auto& enemy : std::vector(EnemyManager::ActiveEnemies())) Engine::Pool::Despawn(*enemy);
    // The hero waits 100 units away, well outside the 30 by 30 grid, while leftovers run out.
    MoveHero({0.0f, 100.0f});
    Run(6.0f);
    MoveHero({});
    Step();
    // Comes last, so that a blow landing during the wait is not counted in the next case.
    Hits = 0;
}

int EnemyArena::LivingEnemies() {
    // An active enemy may already be dead, so health decides and not the list alone.
    const auto isAlive = [](const Ref<Enemy>& enemy) { return !enemy->EnemyHealth->IsDead(); };
    return static_cast<int>(std::ranges::count_if(EnemyManager::ActiveEnemies(), isAlive));
}

int EnemyArena::Hazards() {
    const Node& effects = GetManager::GetEffectContainer();
    return static_cast<int>(effects.ChildRefs<EnemyHazard>().size() + effects.ChildRefs<ChargeScript>().size());
}

} // namespace MyScript
