#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Timer.h"
#include "game/config/dungeon/EndlessStatsSo.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/events/EnemyEvents.h"
#include "game/dungeon/modes/EndlessHud.h"

namespace MyScript {

struct EnemyStatsSO;

/// Numbered floors in one arena. The hero shops, starts the floor and outlasts the spawning, then has to clear the
/// arena against a clock that first strengthens the enemies and at last makes every hit lethal.
class EndlessGameMode final : public Engine::Singleton<EndlessGameMode> {
public:
    using State = EndlessState;

    EndlessGameMode();

    static int Floor() { return Instance()._floor; }
    static State CurrentState() { return Instance()._currentState; }
    static int PenaltyCounter() { return Instance()._penaltyCounter; }

    /// An enemy's stat in this mode, which replaces the one in its own configuration.
    static float GetCurrentFloorLevelStat(const EnemyStatsSO& enemy, EndlessStatsSo::StatType type);
    static float GetRewardMultiplier(const EnemyStatsSO& enemy);

    /// False until there has been a run.
    static bool IsThisRunHigherThanLastRun() { return Instance()._previousHighestFloor.value_or(Floor()) < Floor(); }

    void SetFloor(int floor);
    void SetCurrentState(State state);
    void OnStartTheFloorButtonClick();

    EndlessStatsSo StatsSo;
    EndlessHud Hud;

private:
    struct Headcount {
        int Alive = 0;
        int Spawned = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    /// Listens only for as long as this is the chosen mode.
    template <class Event, class Handler>
    void ListenInMode(Handler handler);

    void SetUpArena(Engine::GeneratedLevel& level);
    void RevealRooms();
    void Begin();

    void OnStateChanged(const Events::GameModeEndlessOnStateChanged& change);
    void ShowHud(State state);
    void EnterShop();
    void EnterSpawn();
    void EnterDeathmatch();
    void EndFloor();
    void Lose();
    void StartPhase(float seconds, std::string_view labelTerm, State next);
    void SetPenaltyCounter(int counter);

    void SpawnEnemies();
    void TrySpawnEnemy(const EnemyStatsSO& kind);
    double DrawNextSpawnTime(const EnemyStatsSO& kind) const;
    void CountIn(const Enemy& enemy);
    void CountOut(Enemy& enemy);
    void Recount(bool mayEndFloor = true);

    int _floor = 1;
    State _currentState = State::None;
    int _penaltyCounter = 0;
    float _penaltyTime = 0.0f;
    std::optional<int> _previousHighestFloor;
    Engine::Timer _spawnTimer;

    Ref<DungeonRoomManager> _endlessRoomManager;
    Ref<Node> _shopNPC;
    FlatMap<EnemyNameType, double> _enemyNextSpawnTime;
    FlatMap<EnemyClassType, Headcount> _headcounts;
};

} // namespace MyScript
