/*
 * Times three stretches of play through a playtest driver: a crowded fight, a hero walking about
 * undisturbed, and the making of a new floor. Each benchmark brings the game into the wanted state
 * before its timed loop, and the fight and the walk also run it warm. The counters report what
 * happened besides time, such as damage, draw calls or allocations, and show whether the measured
 * frames did the work they stand for.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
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
    // Keeps two and a half projectiles in the air per enemy: 200 enemies mean 500, and 800 mean
    // 2000. The run has to start first, because Hero() and Arena() dereference the player and the
    // room of a running game.
    explicit CrowdedFight(int enemies) : _shots(static_cast<std::size_t>(enemies) * 5 / 2) {
        _driver.RunToMenu();
        _driver.StartRun(CharacterType::Lyra, DifficultyType::Endless);
        Hero().PlayerHealth->ImmuneToDamage = true;
        Arm();
        for (int i = 0; i < enemies; ++i) AddEnemy();
    }

    void Step() {
        // Tops up what has gone since the last frame. The count is taken once and goes up by
        // itself, so the loop ends even if a shot adds no projectile.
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
    // A constant seed repeats the same places and directions from run to run.
    Engine::Random _random{1};
    std::size_t _shots;
    int _shotsFired = 0;
};

/// One whole frame without drawing. Saves go to a real folder.
void Crowd(benchmark::State& state) {
    constexpr int WarmUpFrames = 300;
    CrowdedFight fight(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpFrames; ++i) fight.Step();

    // Taken after the warm-up, so that the counter holds the damage of the timed frames alone.
    const float damageBefore = DungeonRealtimeData::GetValue(StatisticType::TotalDamageDealt);
    for ([[maybe_unused]] auto frame : state) fight.Step();
    state.counters["damage"] = DungeonRealtimeData::GetValue(StatisticType::TotalDamageDealt) - damageBefore;
    state.counters["enemies"] = static_cast<double>(EnemyManager::ActiveEnemies().size());
    // Drawing comes after the loop and is not timed.
    state.counters["draw_calls"] = fight.DrawCalls();
}

/// Every frame from leaving the menu until the first floor has its path grids, the idle ones of the fade included.
void FloorLayout(benchmark::State& state) {
    Playtest::Driver driver;
    driver.RunToMenu();
    driver.StartRun();
    for ([[maybe_unused]] auto floor : state) {
        // The way back through the menu is not timed.
        state.PauseTiming();
        Events::MainMenuReturnToCharacterSelection::Trigger();
        driver.Step();
        Events::MainMenuOnIntoTheDungeonButtonClicked::Trigger();
        driver.Step();
        state.ResumeTiming();

        // SkipWithError does not leave a range-based loop by itself, hence the return.
        if (!driver.RunUntil(DungeonGameManager::IsInDungeon)) return state.SkipWithError("no floor was generated");
        driver.Step();
    }
}

/// The hero walks to and fro in the first room of a floor, where nothing is hit or spawned. Once warm, such a frame
/// allocates nothing, unless it saves: the time in the dungeon is counted and saved once a second.
void QuietFrame(benchmark::State& state) {
    constexpr int WarmUpFrames = 600;
    constexpr int StrideFrames = 40;
    Playtest::Driver driver;
    driver.RunToMenu();
    driver.StartRun();
    int frame = 0;
    const auto walk = [&] {
        // The keys change every 40 frames: right for frames 0 to 39, left for 40 to 79, and so on,
        // which keeps the hero close to one spot. After 600 warm-up frames, 15 strides, the timing
        // starts with a turn to the left.
        if (frame % StrideFrames == 0) {
            const bool isRightward = frame / StrideFrames % 2 == 0;
            driver.SetKey(Engine::Key::D, isRightward);
            driver.SetKey(Engine::Key::A, !isRightward);
        }
        ++frame;
        driver.Step();
    };
    for (int i = 0; i < WarmUpFrames; ++i) walk();

    const auto secondsInDungeon = [] { return DungeonRealtimeData::GetValue(StatisticType::TotalTimeInDungeon); };
    const Vec2 start = GetManager::Player()->GetNode().Position();
    float farthest = 0.0f;
    struct {
        std::uint64_t Frames = 0, Allocations = 0;
    } quiet, saving;
    for ([[maybe_unused]] auto step : state) {
        // The time in the dungeon tells the two kinds of frame apart: a frame that changed it is
        // counted as saving. Exact comparison is right, because a quiet frame leaves the value
        // untouched.
        const float seconds = secondsInDungeon();
        const std::uint64_t before = Bench::Allocations();
        walk();
        auto& kind = secondsInDungeon() == seconds ? quiet : saving;
        kind.Allocations += Bench::Allocations() - before;
        ++kind.Frames;
        farthest = std::max(farthest, Distance(start, GetManager::Player()->GetNode().Position()));
    }
    // 1ul avoids a division by zero when no frame of that kind occurred, and has to match the type
    // of Frames.
    const auto perFrame = [](auto kind) { return static_cast<double>(kind.Allocations) / std::max(kind.Frames, 1ul); };
    state.counters["allocations"] = perFrame(quiet);
    state.counters["saving_allocations"] = perFrame(saving);
    state.counters["saving_frames"] = static_cast<double>(saving.Frames);
    state.counters["walked"] = farthest;
}

// With a set number of iterations, each run covers the same stretch of play; otherwise the library
// would choose a count by time.
BENCHMARK(Crowd)->Arg(200)->Arg(800)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(QuietFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorLayout)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
