#pragma once

#include "engine/scene/Component.h"
#include "game/config/dungeon/LevelGraph.h"

namespace MyScript {

class BaseInteractable;
class DungeonDoor;
class DungeonTeleportObelisk;
class ITrap;
struct DungeonRoomSpawnDataSo;
struct EnemyStatsSO;
struct WaveData;

/// On the root of every room and corridor. A combat room shuts its doors behind the hero, sends its waves one after
/// another, and opens and pays when the last has fallen.
class DungeonRoomManager final : public Engine::Component {
public:
    explicit DungeonRoomManager(DungeonRoomType type) : Room{type} {}

    bool CanSpawnEnemies() const { return !Cleared && !Spawned && Room.IsCombatRoom(); }

    /// Releases the next wave, or clears the room when there is none.
    void SpawnEnemies();
    void OpenDoors() const;
    void CloseDoors() const;

    /// Back to how it was before the hero came, with its doors open.
    void ResetRoom();

    void SortSpawnLocations();

    /// Uses up the last of the sorted points, and does nothing when there is none left.
    void SpawnFurthestFromHero(const EnemyStatsSO& kind);
    void ToggleLights(bool isActive) const;
    void ToggleTraps(bool isActive);

    Vec2 GetRoomCenterPosition() const;

    /// Where the hero arrives by stairs, teleport or revival.
    Vec2 GetPlayerSpawnPosition() const { return InitialSpawnLocations.at(0); }
    Vec2 GetRandomSpawnPosition() const;
    Vec2 GetSpawnPositionNearPlayer() const;
    Vec2 GetSpawnPositionFarPlayer() const;

    const DungeonRoom Room;
    Engine::RoomInstance* RoomInstance = nullptr;

    bool Cleared = false;
    bool Visited = false;
    bool Spawned = false;

    /// The next wave to release, of the set drawn for this fight.
    int CurrentWaveIndex = 0;
    const struct DungeonRoomSpawnDataSo* DungeonRoomSpawnDataSo = nullptr;
    std::vector<Ref<Enemy>> RemainingEnemies;

    /// The powerup has had its one kill in this room.
    bool PowerupFirstBounty = false;

    std::vector<Ref<DungeonRoomManager>> NeighborCorridorRoomManagers;
    std::vector<Ref<DungeonRoomManager>> NeighborRoomManagers;

    Ref<Node> EnemyContainer;
    Ref<Node> CoinContainer;
    Ref<Node> InteractableContainer;
    Ref<DungeonTeleportObelisk> TeleportObelisk;
    std::vector<Ref<DungeonDoor>> Doors;
    std::vector<Ref<ITrap>> Traps;

    /// A merchant is the first.
    std::vector<Ref<BaseInteractable>> Interactables;

    std::vector<Vec2> InitialSpawnLocations;

    /// Nearest to the hero first, as of the last sort. Whoever spawns an enemy takes its point off the end.
    std::vector<Vec2> SortedSpawnLocations;

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Calls the handler only for the events that name this room.
    template <class Event, class Handler>
    void ListenToOwn(Handler handler);

    void ListenToFloor();
    void ListenToEnemies();

    Node& Part(std::string_view name) const;
    void FindNeighbours();
    void OnEnter();
    void TeachOnEnter() const;
    void OnFirstVisit();
    void OnExit();
    void ReleaseWave(const WaveData& wave);
    void Clear();
    void OnEnemyDeath(Enemy& enemy);
    void OnCleared();
    void TeachOnCleared() const;
    Engine::Routine PickupAllCoins();
    void DespawnEnemies();

    std::vector<Ref<Node>> _lights;
};

} // namespace MyScript
