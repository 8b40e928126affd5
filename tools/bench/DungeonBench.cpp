#include <benchmark/benchmark.h>

#include "engine/render/Screen.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/items/ItemManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/items/projectiles/ProjectileManager.h"
#include "playtest/Driver.h"

namespace {

using namespace MyScript;

/// The endless arena, with a hero under six weapons and a horde that neither side can thin out.
class CrowdedFight {
public:
    explicit CrowdedFight(int enemies) : _shots(static_cast<std::size_t>(enemies) * 5 / 2) {
        _driver.RunToMenu();
        _driver.StartRun(CharacterType::Lyra, DifficultyType::Endless);
        Hero().PlayerHealth->ImmuneToDamage = true;
        Arm();
        for (int i = 0; i < enemies; ++i) AddEnemy();
    }

    void Step() {
        for (std::size_t flying = ProjectileManager::ActiveProjectiles().size(); flying < _shots; ++flying) Shoot();
        _driver.Step();
    }

    int DrawCalls() {
        // The first picture also fills the atlas.
        _driver.Draw();
        return _driver.Draw().DrawCalls();
    }

private:
    static Player& Hero() { return *GetManager::Player(); }
    static DungeonRoomManager& Arena() { return *DungeonGameManager::Instance().RoomManagers.front(); }

    static void Arm() {
        using enum ItemName;
        InventoryStats::SetCurrentMaxEquippedWeight(1000);
        for (const ItemName weapon : {Sword, Hammer, ProjectileBook, BeamBook, LightningBook})
            Inventory::AddItem(ItemManager::GetItemStatsSo(weapon), ItemSourceType::Character, 1);
    }

    Vec2 AnyPlace() { return _random.Pick(Arena().InitialSpawnLocations) + _random.InsideUnitCircle(); }

    void AddEnemy() {
        const EnemyStatsSO& kind = EnemyManager::GetEnemyStatsSo(EnemyNameType::SkeletonSword);
        Engine::Pool::Spawn(kind.EnemyPrefab, AnyPlace(), Arena().EnemyContainer)
            .Initialization(&Arena(), {.StatsMultiplier = 1e6f});
    }

    /// Every tenth shot is the hero's.
    void Shoot() {
        const bool isHeros = ++_shotsFired % 10 == 0;
        const Shot shot{.Strike = {isHeros ? TargetType::Enemy : TargetType::Player, Hero().GetNode()},
                        .Position = AnyPlace()};
        ProjectileManager::CreateProjectile(ProjectileManager::GetProjectileStatsSo(Arrow), shot,
                                            _random.OnUnitCircle());
    }

    static inline const Symbol Arrow{"EnemyArrow"};

    Playtest::Driver _driver;
    Engine::Random _random{1};
    std::size_t _shots;
    int _shotsFired = 0;
};

/// One whole frame without drawing. Saves go to a real folder.
void Crowd(benchmark::State& state) {
    constexpr int WarmUpFrames = 300;
    CrowdedFight fight(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpFrames; ++i) fight.Step();

    const float damageBefore = DungeonRealtimeData::GetValue(StatisticType::TotalDamageDealt);
    for ([[maybe_unused]] auto frame : state) fight.Step();
    state.counters["damage"] = DungeonRealtimeData::GetValue(StatisticType::TotalDamageDealt) - damageBefore;
    state.counters["enemies"] = static_cast<double>(EnemyManager::ActiveEnemies().size());
    state.counters["draw_calls"] = fight.DrawCalls();
}

/// Every frame from leaving the menu until the first floor has its path grids, the idle ones of the fade included.
void FloorLayout(benchmark::State& state) {
    Playtest::Driver driver;
    driver.RunToMenu();
    driver.StartRun();
    for ([[maybe_unused]] auto floor : state) {
        state.PauseTiming();
        Events::MainMenuReturnToCharacterSelection::Trigger();
        driver.Step();
        Events::MainMenuOnIntoTheDungeonButtonClicked::Trigger();
        driver.Step();
        state.ResumeTiming();

        if (!driver.RunUntil(DungeonGameManager::IsInDungeon)) return state.SkipWithError("no floor was generated");
        driver.Step();
    }
}

BENCHMARK(Crowd)->Arg(200)->Arg(800)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorLayout)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
