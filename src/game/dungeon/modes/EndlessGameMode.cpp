/*
 * Runs the endless mode as a state machine around one arena room. The start button leads from Shop
 * to Spawn, timers lead on through Clearing, Penalty and Deathmatch, and the death of a boss or of
 * the last enemy leads to End, which raises the floor and returns to Shop. SetCurrentState raises
 * an event that comes back to OnStateChanged, where the work of entering a state is done. Enemy
 * arrivals and deaths keep the headcounts that limit spawning and decide when a floor is over.
 */
#include "game/dungeon/modes/EndlessGameMode.h"

#include "engine/scene/Time.h"
#include "engine/storage/Config.h"
#include "engine/ui/Controls.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/interaction/BaseInteractable.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/stats/Statistics.h"

namespace MyScript {
namespace {

/// A phase visits the dungeon's four floors in turn: a floor of their enemies, then a floor of their boss.
constexpr int FloorsPerPhase = 8;

// In these states the mode sends in no new enemies, so an empty arena means that the floor is won.
// In Spawn it may only mean that the next enemy is not due yet.
bool IsSpawningOver(EndlessState state) {
    return state == EndlessState::Clearing || state == EndlessState::Penalty || state == EndlessState::Deathmatch;
}

bool IsFighting(EndlessState state) {
    return state == EndlessState::Spawn || IsSpawningOver(state);
}

void Announce(std::string_view term) {
    Events::ToastDisplayer::Trigger(term, true, LayoutPositionType::MiddleTop, true, 2.0f);
}

} // namespace

EndlessGameMode::EndlessGameMode() : StatsSo(Engine::LoadConfig<EndlessStatsSo>("config/dungeon/endless.json")) {}

void EndlessGameMode::OnCreate() {
    Hud.StartTheFloorButton->OnClick.Connect(*this, &EndlessGameMode::OnStartTheFloorButtonClick);
}

// The listeners stay connected in other modes too, so the mode is tested when an event arrives and
// not when the listener is added.
template <class Event, class Handler>
void EndlessGameMode::ListenInMode(Handler handler) {
    Listen<Event>([handler](const Event& event) {
        if (DifficultyManager::IsEndlessMode()) handler(event);
    });
}

void EndlessGameMode::OnEnable() {
    using namespace Events;
    ListenInMode<DungeonOnGenerated>([this](const auto& floor) { SetUpArena(*floor.Level); });
    ListenInMode<DungeonOnAfterGenerated>([this](const auto&) { Begin(); });
    ListenInMode<GameModeEndlessOnStateChanged>([this](const auto& change) { OnStateChanged(change); });
    ListenInMode<GameModeEndlessOnFloorChanged>([](const auto&) { PowerupOnBronzeReserveTrigger::Trigger(); });
    ListenInMode<EnemyOnInitialized>([this](const auto& spawn) { CountIn(*spawn.Enemy); });
    ListenInMode<EnemyOnDeath>([this](const auto& death) { CountOut(*death.Enemy); });
    ListenInMode<PlayerOnDeath>([this](const auto&) { SetCurrentState(State::Lose); });
    ListenInMode<InteractOnNPCInteractionStart>([this](const auto&) { ShowHud(State::None); });
    ListenInMode<InteractOnNPCInteractionEnd>([this](const auto&) { ShowHud(_currentState); });

    Listen<PlayerOnRevived>([this] { SetCurrentState(State::Shop); });
    Listen<GameManagerResetGame>([this] {
        // Cleared before the state changes, so that OnStateChanged does not touch the old level's
        // shopkeeper. The HUD is hidden directly because OnStateChanged runs only while the
        // difficulty is Endless.
        _shopNPC = nullptr;
        ShowHud(State::None);
        SetCurrentState(State::None);
    });
}

void EndlessGameMode::Update() {
    if (!DifficultyManager::IsEndlessMode() || Engine::Time::Delta() == 0.0f) return;
    if (_currentState == State::Spawn) SpawnEnemies();
    if (_currentState == State::Penalty) {
        _penaltyTime += Engine::Time::Delta();
        // With a tick rate of 5 seconds, 12 seconds of penalty make a counter of 2. This runs on
        // each update, but SetPenaltyCounter raises its event only when the number changes.
        SetPenaltyCounter(Engine::FloorToInt(_penaltyTime / StatsSo.PenaltyTickRate));
    }
}

float EndlessGameMode::GetCurrentFloorLevelStat(const EnemyStatsSO& enemy, EndlessStatsSo::StatType type) {
    const EndlessStatsSo& stats = Instance().StatsSo;
    float value = (enemy.RangeType == EnemyRangeType::Melee ? stats.MeleeBaseStats : stats.RangedBaseStats)[type];
    const auto raise = [&](float percent, int times) { value += value * percent * static_cast<float>(times) / 100.0f; };

    // Each raise works on the value left by the one before, so they multiply. A base of 100 with a
    // class modification of 50% becomes 150, a floor increment of 10% counts twice on floor 3 and
    // gives 180, and two penalty ticks of 5% give 198.
    raise(stats.EnemyClassStatsModifications.At(enemy.ClassType)[type], 1);
    raise(stats.FloorStatIncrement[type], Floor() - 1);
    raise(stats.PenaltyStatIncrementPerTick[type], PenaltyCounter());

    // Phases compound, and grow as they do: this is what ends every run.
    const int phases = Floor() / FloorsPerPhase;
    // Floor 7 counts no phase, floor 8 one and floor 16 two. With an increment of 10%, floor 16
    // multiplies by 1.2 twice, which makes 1.44, and floor 24 by 1.3 three times, about 2.2.
    for (int i = 0; i < phases; ++i) raise(stats.PhaseStatIncrement[type], phases);
    return value;
}

float EndlessGameMode::GetRewardMultiplier(const EnemyStatsSO& enemy) {
    return Instance().StatsSo.EnemySpawnIntervals.At(enemy.ClassType).RewardMultiplier;
}

void EndlessGameMode::SetFloor(int floor) {
    _floor = floor;
    Events::GameModeEndlessOnFloorChanged::Trigger(floor);
}

void EndlessGameMode::SetCurrentState(State state) {
    Events::GameModeEndlessOnStateChanged::Trigger(std::exchange(_currentState, state), state);
}

void EndlessGameMode::SetPenaltyCounter(int counter) {
    if (std::exchange(_penaltyCounter, counter) != counter) Events::GameModeEndlessOnPenaltyTicked::Trigger(counter);
}

void EndlessGameMode::OnStartTheFloorButtonClick() {
    if (_currentState == State::Shop) SetCurrentState(State::Spawn);
}

void EndlessGameMode::SetUpArena(Engine::GeneratedLevel& level) {
    SetFloor(1);
    auto& dungeon = DungeonGameManager::Instance();
    for (DungeonRoomManager* room : dungeon.RoomManagers) {
        if (room->Room.Type != DungeonRoomType::Endless) continue;
        _endlessRoomManager = room;
        _shopNPC = room->Interactables.front()->GetNode();
        GetManager::Player()->GetNode().SetPosition(room->GetPlayerSpawnPosition());
        dungeon.SetUpFogGrid(level, *room->RoomInstance);
    }
    RevealRooms();

    // So that a revive returns to the arena.
    dungeon.CurrentDungeonRoomManager = dungeon.LastRoomManager = _endlessRoomManager;
}

void EndlessGameMode::RevealRooms() {
    for (DungeonRoomManager* room : DungeonGameManager::Instance().RoomManagers) {
        Events::FogOfWarOnReveal::Trigger(room);
        Events::DungeonToggleLights::Trigger(true, room);
    }
}

void EndlessGameMode::Begin() {
    // Setting the floor up has covered it with the simple fog again.
    RevealRooms();
    SetCurrentState(State::Shop);
    _previousHighestFloor = Engine::TruncateToInt(Statistics::GetValue(StatisticType::HighestEndlessGameModeFloor));
}

void EndlessGameMode::OnStateChanged(const Events::GameModeEndlessOnStateChanged& change) {
    // Stops the timer of the state being left, so that a floor won early is not pushed into a
    // later phase.
    _spawnTimer.Cancel();
    ShowHud(change.NewState);
    if (_shopNPC) {
        _shopNPC->SetActive(change.NewState == State::Shop);
        if (change.OldState == State::Shop || change.NewState == State::Shop)
            EffectManager::CreateEffect(EffectType::Spawn, _shopNPC->Position());
    }

    switch (change.NewState) {
        case State::None: return;
        case State::Shop: return EnterShop();
        case State::Spawn: return EnterSpawn();
        case State::Clearing:
            // The timer has to start before the recount, because Recount ends the floor when
            // nobody is left, and a timer started after that would run on into the shop. With 60
            // seconds of spawning, Clearing lasts 30.
            StartPhase(StatsSo.TimeSpawnPerFloor * 0.5f, "Game Mode/Endless/Time Until Penalty", State::Penalty);
            return Recount();
        case State::Penalty:
            Announce("Game Mode/Endless/Enemy Stronger");
            StartPhase(StatsSo.TimeSpawnPerFloor, "Game Mode/Endless/Time Until Deathmatch", State::Deathmatch);
            return Recount();
        case State::Deathmatch: return EnterDeathmatch();
        case State::End: return EndFloor();
        case State::Lose: return Lose();
    }
}

// Takes the state as an argument because it can differ from the real one: talking to an NPC hides
// the HUD as None would, and the end of the talk restores it from _currentState.
void EndlessGameMode::ShowHud(State state) {
    Hud.FloorInfoObj->SetActive(IsFighting(state));
    Hud.StartTheFloorButton->SetShown(state == State::Shop);
}

void EndlessGameMode::EnterShop() {
    const std::string notice =
        fmt::format("{} {}", Engine::Localization::Translate("Game Mode/Endless/Endless Floor"), _floor);
    Events::ToastDisplayer::Trigger(notice, false, LayoutPositionType::MiddleTop, true, 4.0f);
    _headcounts.Clear();
    _penaltyTime = 0.0f;
    SetPenaltyCounter(0);
}

void EndlessGameMode::EnterSpawn() {
    for (const auto& [name, kind] : EnemyManager::EnemyNameStatsSos()) {
        // A time of 0 is already past, so these enemies are due at the first update, while the
        // others wait for a drawn interval.
        _enemyNextSpawnTime[name] =
            StatsSo.EnemySpawnIntervals.At(kind->ClassType).InstantSpawn ? 0.0 : DrawNextSpawnTime(*kind);
    }
    StartPhase(StatsSo.TimeSpawnPerFloor, "Game Mode/Endless/Spawning", State::Clearing);
    Announce("Game Mode/Endless/Enemy Is Spawning");
    Recount();
}

void EndlessGameMode::EnterDeathmatch() {
    // No timer is started here, so Deathmatch has no time limit.
    Hud.TimerLabel->SetTerm("Game Mode/Endless/Deathmatch");
    Hud.TimerTimeLeft->SetText({});
    Announce("Game Mode/Endless/Enemy Instant Kill");
    Recount();
}

void EndlessGameMode::EndFloor() {
    // The floor is raised first, so the value recorded below is the floor just reached: clearing
    // floor 1 passes on 2. The room is reset before the shop clears the headcounts.
    SetFloor(_floor + 1);
    Events::DungeonOnRoomCleared::Trigger(_endlessRoomManager);
    Events::DungeonOnResetRoom::Trigger(_endlessRoomManager);
    DungeonRealtimeData::ModifyValue(StatisticType::HighestEndlessGameModeFloor, static_cast<float>(_floor));
    SetCurrentState(State::Shop);
}

void EndlessGameMode::Lose() {
    DungeonRealtimeData::ModifyValue(StatisticType::HighestEndlessGameModeFloor, static_cast<float>(_floor));
    Events::DungeonOnResetAllRooms::Trigger();
}

void EndlessGameMode::StartPhase(float seconds, std::string_view labelTerm, State next) {
    // After 15 of 60 seconds the label counts 45 and the slider stands at 0.75.
    const auto showTime = [this, seconds](float elapsed) {
        Hud.TimerTimeLeft->SetText(KorvUtils::NumToStr(seconds - elapsed) + "s");
        Hud.TimerSlider->SetValue(1.0f - elapsed / seconds);
    };
    Hud.TimerLabel->SetTerm(labelTerm);
    _spawnTimer = Engine::Timer::Start(
        *this, seconds, [this, next] { SetCurrentState(next); }, showTime);
}

void EndlessGameMode::SpawnEnemies() {
    Events::DungeonRoomSortSpawnPosition::Trigger(_endlessRoomManager);
    // A level lasts two floors: floors 1 and 2 give level 1, floors 3 and 4 level 2, floors 7 and
    // 8 level 4, and floor 9 starts again at 1. Even floors take only the bosses of that level,
    // odd floors the rest.
    const int enemyLevel = (_floor - 1) % FloorsPerPhase / 2 + 1;
    const bool isBossFloor = _floor % 2 == 0;
    for (const auto& [name, kind] : DungeonGameManager::Instance().DungeonLevelEnemyNameData.At(enemyLevel)) {
        if ((kind->ClassType == EnemyClassType::Boss) == isBossFloor) TrySpawnEnemy(*kind);
    }
}

void EndlessGameMode::TrySpawnEnemy(const EnemyStatsSO& kind) {
    const auto& rule = StatsSo.EnemySpawnIntervals.At(kind.ClassType);
    // The limits belong to a class and are shared by its kinds, while the next spawn time belongs
    // to one kind. The limit on living enemies gives way when one dies, but the total holds until
    // the shop clears the counts.
    const Headcount count = _headcounts.ValueOr(kind.ClassType);
    double& nextSpawnTime = _enemyNextSpawnTime[kind.NameType];
    if (count.Alive >= rule.LimitQuantity || count.Spawned >= rule.TotalQuantity || nextSpawnTime > Engine::Time::Now())
        return;

    nextSpawnTime = DrawNextSpawnTime(kind);
    _endlessRoomManager->SpawnFurthestFromHero(kind);
}

double EndlessGameMode::DrawNextSpawnTime(const EnemyStatsSO& kind) const {
    const Vec2 interval = StatsSo.EnemySpawnIntervals.At(kind.ClassType).Interval;
    return Engine::Time::Now() + Engine::Random::Shared().Range(interval.X, interval.Y);
}

void EndlessGameMode::CountIn(const Enemy& enemy) {
    Headcount& count = _headcounts[enemy.EnemyStatsSo->ClassType];
    ++count.Alive;
    // A splitter has to be killed like the others, but does not use up the total allowed on the
    // floor.
    if (!enemy.IsSplitter) ++count.Spawned;
    Recount();
}

void EndlessGameMode::CountOut(Enemy& enemy) {
    --_headcounts[enemy.EnemyStatsSo->ClassType].Alive;

    // Only a floor that is being played can be won.
    if (!IsFighting(_currentState)) return;

    // A boss's death ends the floor at once, even if other enemies are still alive.
    if (enemy.EnemyStatsSo->ClassType == EnemyClassType::Boss) {
        SetCurrentState(State::End);
    } else {
        // An enemy that can split may be followed by others, so its death does not end the floor
        // even when it brings the count to 0.
        Recount(!enemy.CanUseSplitter());
    }
}

void EndlessGameMode::Recount(bool mayEndFloor) {
    int enemyLeft = 0;
    for (const auto& [type, count] : _headcounts) enemyLeft += count.Alive;
    Hud.EnemyLeftText->SetText(std::to_string(enemyLeft));
    if (enemyLeft == 0 && mayEndFloor && IsSpawningOver(_currentState)) SetCurrentState(State::End);
}

} // namespace MyScript
