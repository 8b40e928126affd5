/*
 * Runs a room from the hero's entry to its reward. Entering shuts the doors and releases the first
 * wave; enemies add themselves to the list through their initialized event, and the death of the
 * last one calls SpawnEnemies again. When no wave is left, Clear opens the doors and raises the
 * cleared event, whose handler collects the coins and pays. Events reach every room, so most
 * handlers first check that they are meant for this one. In the special modes, entry, exit and
 * deaths do not drive this cycle.
 */
#include "game/dungeon/rooms/DungeonRoomManager.h"

#include <ranges>

#include "engine/levels/GeneratedLevel.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/interaction/BaseInteractable.h"
#include "game/core/services/TutorialManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyPickup.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/rooms/DungeonDoor.h"
#include "game/dungeon/rooms/DungeonTeleportObelisk.h"
#include "game/dungeon/traps/ITrap.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {
namespace {

constexpr float CoinSweepInterval = 0.05f;

auto DistanceFromHero() {
    // The hero's position is captured once, so a whole sort measures from the same point. Squared
    // distances give the same order as real ones.
    return [hero = GetManager::Player()->GetPosition()](Vec2 point) { return DistanceSquared(hero, point); };
}

bool IsAtStep(std::initializer_list<TutorialStateType> steps) {
    return Engine::Contains(steps, TutorialManager::CurrentState());
}

/// Which of the difficulty's room bonuses the room pays.
int BonusIndexOf(DungeonRoomType type) {
    using enum DungeonRoomType;
    static const FlatMap<DungeonRoomType, int> indexes{{NormalEnemy, 0}, {HardEnemy, 1}, {ExtremeEnemy, 2}, {Boss, 3}};
    // Types without an entry, such as Shop, give -1.
    return indexes.ValueOr(type, -1);
}

} // namespace

void DungeonRoomManager::OnCreate() {
    RoomInstance = &GetNode().Get<Engine::RoomInstance>();
    EnemyContainer = Part("Enemy");
    CoinContainer = Part("Coin");
    InteractableContainer = Part("Interactable");
    Interactables = InteractableContainer->ChildRefs<BaseInteractable>();
    TeleportObelisk = GetNode().FindInChildren<DungeonTeleportObelisk>();

    for (const Node* point : Part("Spawn Location").Children()) InitialSpawnLocations.push_back(point->Position());
    // This is a working copy that waves use up, while the initial list stays whole.
    SortedSpawnLocations = InitialSpawnLocations;

    Traps = Part("Trap").ChildRefs<ITrap>();
    for (const auto& trap : Traps) trap->Initialization(*this);

    for (const Node* sconce : Part("Light").Children())
        _lights.emplace_back(sconce->FindChild("Fire")->FindChild("Glow"));
    // Lights stay off until an event that names this room turns them on.
    ToggleLights(false);
}

Node& DungeonRoomManager::Part(std::string_view name) const {
    // The result is dereferenced unchecked, so a room's node must have a child for each name
    // passed here.
    return *GetNode().FindChild(name);
}

// Calls a member function only when the event names this room.
template <class Event, class Handler>
void DungeonRoomManager::ListenToOwn(Handler handler) {
    Listen<Event>([this, handler](const Event& event) {
        if (event.RoomManager == this) std::invoke(handler, this);
    });
}

void DungeonRoomManager::OnEnable() {
    ListenToFloor();
    ListenToEnemies();
    ListenToOwn<Events::DungeonOnRoomEnter>(&DungeonRoomManager::OnEnter);
    ListenToOwn<Events::DungeonOnRoomExit>(&DungeonRoomManager::OnExit);
    ListenToOwn<Events::DungeonOnRoomCleared>(&DungeonRoomManager::OnCleared);
    ListenToOwn<Events::DungeonOnResetRoom>(&DungeonRoomManager::ResetRoom);
    ListenToOwn<Events::DungeonRoomSortSpawnPosition>(&DungeonRoomManager::SortSpawnLocations);
}

void DungeonRoomManager::ListenToFloor() {
    Listen<Events::DungeonOnGenerated>([this] { FindNeighbours(); });
    Listen<Events::DungeonOnAfterGenerated>([this] {
        // Not every room has an obelisk.
        if (TeleportObelisk) TeleportObelisk->Initialization(*this);
    });
    // This event names no room, so every listening room opens its doors.
    Listen<Events::DungeonOpenDoors>([this] { OpenDoors(); });
    Listen<Events::DungeonToggleLights>([this](const auto& lights) {
        if (lights.RoomManager == this) ToggleLights(lights.IsActive);
    });
    Listen<Events::GameManagerResetGame>([this] {
        DespawnEnemies();
        Engine::Pool::DespawnChildren(*CoinContainer);
    });
}

void DungeonRoomManager::ListenToEnemies() {
    Listen<Events::EnemyOnInitialized>([this](const auto& spawn) {
        // This is what puts an enemy on the list, so one that belongs to another room never holds
        // up this one.
        if (spawn.Enemy->DungeonRoomManager == this) RemainingEnemies.emplace_back(spawn.Enemy);
    });
    Listen<Events::EnemyOnDeath>([this](const auto& death) {
        if (death.Enemy->DungeonRoomManager == this) OnEnemyDeath(*death.Enemy);
    });
    Listen<Events::GameModeEndlessOnStateChanged>([this](const auto& change) {
        if (change.NewState == EndlessState::Shop) PowerupFirstBounty = false;
    });
}

// Collects what lies directly behind the doors and, through a corridor, what lies at its other
// doors. With room A, a corridor and room B in a row, A lists the corridor and B. The corridor's
// doors also lead back to A, and two corridors may reach the same room, hence the check against
// itself and against duplicates.
void DungeonRoomManager::FindNeighbours() {
    const auto add = [this](const Engine::RoomInstance& other) {
        auto* room = &other.GetNode().Get<DungeonRoomManager>();
        auto& neighbours = other.IsCorridor() ? NeighborCorridorRoomManagers : NeighborRoomManagers;
        if (room != this && !Engine::Contains(neighbours, room)) neighbours.emplace_back(room);
    };
    for (const auto& door : RoomInstance->Doors()) {
        add(*door.Other);
        if (!door.Other->IsCorridor()) continue;
        for (const auto& farDoor : door.Other->Doors()) add(*farDoor.Other);
    }
}

void DungeonRoomManager::OnEnter() {
    if (DifficultyManager::IsSpecialMode()) return;
    if (DifficultyManager::IsTutorial()) TeachOnEnter();
    // The flag is set before the handlers run, so a room reports its first visit once until it is
    // reset.
    if (!std::exchange(Visited, true)) OnFirstVisit();
    if (CanSpawnEnemies()) {
        // The doors must close first: a room without waves is cleared inside SpawnEnemies, which
        // opens them again, and the reverse order would leave them shut.
        CloseDoors();
        SpawnEnemies();
    }
    if (!DungeonGameManager::IsDungeonBossRoomCleared()) ToggleTraps(true);
}

// The branches ask for different room types, so at most one of them runs on an entry.
void DungeonRoomManager::TeachOnEnter() const {
    using enum TutorialStateType;
    if (Room.Type == DungeonRoomType::NormalEnemy && IsAtStep({CharacterWeapon}))
        TutorialManager::TriggerTutorial(FirstEnemyRoom);
    if (Room.Type == DungeonRoomType::Reward && IsAtStep({CheckPowerup}))
        TutorialManager::TriggerTutorial(CharacterInteraction);
    if (Room.Type == DungeonRoomType::Shop &&
        IsAtStep({CharacterInteraction, TutorialStateType::Inventory, TutorialStateType::InventoryUI})) {
        TutorialManager::TriggerTutorial(BronzeAndGold);
        MyScript::InventoryUI::Instance().Panel.InventoryButton->SetShown(true);
    }
}

void DungeonRoomManager::OnFirstVisit() {
    Events::DungeonOnRoomFirstVisited::Trigger(this);
    // With simple fog each room fades only its own sheets, so the corridors that the hero can now
    // see have to be named one by one.
    if (RoomInstance->IsCorridor() || !DungeonGameManager::Instance().UseSimpleFogOfWar) return;
    for (const auto& corridor : NeighborCorridorRoomManagers) Events::FogOfWarOnReveal::Trigger(corridor);
}

void DungeonRoomManager::OnExit() {
    // Traps keep running in a room that the hero leaves before it is cleared.
    if (Cleared && !DifficultyManager::IsSpecialMode()) ToggleTraps(false);
}

// Releases the next wave, or clears the room when there is none. With two waves, entry releases
// index 0, the last death releases index 1, and the last death after that finds 2 >= 2 and clears.
void DungeonRoomManager::SpawnEnemies() {
    Spawned = true;
    // The data is looked up for the first wave and kept for the later ones, until Clear drops it.
    if (CurrentWaveIndex == 0)
        DungeonRoomSpawnDataSo = &DungeonGameManager::Instance().GetDungeonSpawnDataSo(Room.Type);
    if (!DungeonRoomSpawnDataSo || CurrentWaveIndex >= std::ssize(DungeonRoomSpawnDataSo->Waves)) return Clear();

    Events::DungeonOnRoomEnemySpawned::Trigger(this);
    if (CurrentWaveIndex == 0) Events::DungeonOnRoomFirstSpawnEnemy::Trigger(this);
    // The sort has to run before the release, as it refills the list of points and puts the
    // farthest at the end, where they are taken from.
    Events::DungeonRoomSortSpawnPosition::Trigger(this);
    ReleaseWave(DungeonRoomSpawnDataSo->Waves[CurrentWaveIndex]);
    ++CurrentWaveIndex;
}

/// Each enemy takes the free point that is farthest from the hero.
void DungeonRoomManager::ReleaseWave(const WaveData& wave) {
    for (const EnemyData& entry : wave.EnemiesData) {
        for (int i = 0; i < entry.Count; ++i)
            SpawnFurthestFromHero(DungeonGameManager::Instance().GetSpawnEnemy(entry, DungeonTables::CurrentFloor));
    }
}

void DungeonRoomManager::SpawnFurthestFromHero(const EnemyStatsSO& kind) {
    // Each point serves one enemy per wave, so with 8 points a wave of 10 releases 8 and drops the
    // rest.
    if (SortedSpawnLocations.empty()) return;
    const Vec2 position = SortedSpawnLocations.back();
    SortedSpawnLocations.pop_back();
    Engine::Pool::Spawn(kind.EnemyPrefab, position, EnemyContainer).Initialization(this);
}

void DungeonRoomManager::Clear() {
    Cleared = true;
    OpenDoors();
    // The data must outlive this event, because OnCleared reads the reward table from it. A room
    // that had no data opens its doors without the event and so pays nothing.
    if (DungeonRoomSpawnDataSo) Events::DungeonOnRoomCleared::Trigger(this);
    DungeonRoomSpawnDataSo = nullptr;
}

void DungeonRoomManager::OnEnemyDeath(Enemy& enemy) {
    if (PowerupManager::IsPowerupAvailable(PowerupType::FirstBounty)) PowerupFirstBounty = true;
    // The dead enemy has to leave the list before the check for an empty one. If CanUseSplitter
    // holds for the last enemy, its death does not bring the next wave.
    std::erase(RemainingEnemies, &enemy);
    if (RemainingEnemies.empty() && !enemy.CanUseSplitter() && !DifficultyManager::IsSpecialMode()) SpawnEnemies();
}

void DungeonRoomManager::OnCleared() {
    if (DifficultyManager::IsSpecialMode()) return;
    // Coins are swept up even when there is no spawn data and therefore no reward.
    StartRoutine(PickupAllCoins());
    if (!DungeonRoomSpawnDataSo) return;
    if (DifficultyManager::IsTutorial()) TeachOnCleared();

    // The room's own table takes precedence over the manager's table for its type.
    const CurrencyRewardsStats& table = DungeonRoomSpawnDataSo->UseCustomReward
                                            ? DungeonRoomSpawnDataSo->CustomCurrencyRewards
                                            : DungeonGameManager::Instance().GetRoomCurrencyRewards(Room.Type);
    Events::DungeonOnRoomGiveReward::Trigger(table.GetReward(CurrencySourceType::DungeonRoomCleared, true,
                                                             GetNode().Position(), "General/Room Cleared", true,
                                                             BonusIndexOf(Room.Type), 1.0f, false));
}

void DungeonRoomManager::TeachOnCleared() const {
    using enum TutorialStateType;
    if (Room.Type == DungeonRoomType::Boss && IsAtStep({MinimapTeleport, Minimap}))
        TutorialManager::TriggerTutorial(FirstBossCleared);
    if (Room.Type == DungeonRoomType::HardEnemy && IsAtStep({BronzeAndGold})) TutorialManager::TriggerTutorial(Minimap);
}

Engine::Routine DungeonRoomManager::PickupAllCoins() {
    // A snapshot, because the hero can still take coins while the sweep waits.
    const auto coins = CoinContainer->ChildRefs<CurrencyPickup>();
    for (const auto& coin : coins | std::views::reverse) {
        // A coin taken during the wait may be gone or may have moved to another parent, and is
        // skipped. The wait follows either way, so 20 coins take about a second.
        if (coin && coin->GetNode().Parent() == CoinContainer) coin->Pickup();
        co_await Engine::WaitSeconds(CoinSweepInterval);
    }
}

// Puts the room back to unvisited. With the wave index at 0, the next spawn looks its data up
// afresh, and the doors open in case a fight had shut them.
void DungeonRoomManager::ResetRoom() {
    Cleared = Visited = Spawned = false;
    CurrentWaveIndex = 0;
    DespawnEnemies();
    OpenDoors();
}

void DungeonRoomManager::DespawnEnemies() {
    // The list is emptied before the loop, so a handler that changes it during a despawn cannot
    // disturb the iteration.
    const auto enemies = std::exchange(RemainingEnemies, {});
    for (const auto& enemy : enemies | std::views::reverse) {
        if (enemy) Engine::Pool::Despawn(*enemy);
    }
}

void DungeonRoomManager::OpenDoors() const {
    for (const auto& door : Doors) door->SetState(DungeonDoor::DoorState::Unlocked);
}

void DungeonRoomManager::CloseDoors() const {
    // EnemyLocked marks doors that are shut for a fight, which OpenDoors undoes.
    for (const auto& door : Doors) door->SetState(DungeonDoor::DoorState::EnemyLocked);
}

void DungeonRoomManager::ToggleLights(bool isActive) const {
    for (const auto& light : _lights) light->SetActive(isActive);
}

void DungeonRoomManager::ToggleTraps(bool isActive) {
    for (const auto& trap : Traps) {
        trap->SetActive(isActive);
        // Traps are initialized again on each switch, off as well as on.
        trap->Initialization(*this);
    }
}

void DungeonRoomManager::SortSpawnLocations() {
    // Starting from the full list gives back the points that earlier waves took. The order is
    // ascending: at distances 2, 5 and 9, the point at 9 ends up last and is used first.
    SortedSpawnLocations = InitialSpawnLocations;
    std::ranges::sort(SortedSpawnLocations, {}, DistanceFromHero());
}

Vec2 DungeonRoomManager::GetRoomCenterPosition() const {
    return Part("Room Center").Position();
}

Vec2 DungeonRoomManager::GetRandomSpawnPosition() const {
    // Draws from the initial list, so points that a wave has taken still count.
    return Engine::Random::Shared().Pick(InitialSpawnLocations);
}

Vec2 DungeonRoomManager::GetSpawnPositionNearPlayer() const {
    // The minimum of an empty range is undefined, so a room without points answers with the zero
    // vector. The same holds for the maximum below.
    return InitialSpawnLocations.empty() ? Vec2{} : std::ranges::min(InitialSpawnLocations, {}, DistanceFromHero());
}

Vec2 DungeonRoomManager::GetSpawnPositionFarPlayer() const {
    return InitialSpawnLocations.empty() ? Vec2{} : std::ranges::max(InitialSpawnLocations, {}, DistanceFromHero());
}

} // namespace MyScript
