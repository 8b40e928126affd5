#pragma once

#include "engine/scene/Pool.h"
#include "game/dungeon/BossBarPanel.h"
#include "game/dungeon/DungeonTables.h"

namespace Engine {
class FogSheet;
class LevelGenerator;
} // namespace Engine

namespace MyScript {

class DungeonDoor;

/// Leads a floor through its life: generates it behind a covered screen, announces it, follows the hero from room to
/// room, and at the exit moves on to the next floor or to the recap.
class DungeonGameManager final : public Engine::Singleton<DungeonGameManager>, public DungeonTables {
public:
    /// A generated floor is in play.
    static bool IsInDungeon() { return Instance()._isInDungeon; }
    static bool IsOutOfCombat() { return Instance()._isOutOfCombat; }
    static bool IsTeleporting() { return Instance()._isTeleporting; }
    static bool IsDungeonBossRoomCleared() { return Instance()._isBossRoomCleared; }
    static bool IsDungeonCompleted() { return Instance()._isCompleted; }

    /// Publishes the value, changed or not.
    static void SetIsOutOfCombat(bool value);

    /// The graph for the next attempt: one of the difficulty's, and after a failure the backups in turn.
    static const LevelGraph* GetLevelGraph();

    /// The side of the path grid that a room gets, in world units. It is 0 where nobody fights.
    static int GetAStarNodeSize(DungeonRoomType type);

    /// Starts announcing a floor that has just been generated.
    void DungeonOnGenerated(Engine::GeneratedLevel& level);

    /// Puts the grid fog over the level, and lifts it from the room where the hero starts and from its corridors.
    /// Does nothing with the simple fog.
    void SetUpFogGrid(const Engine::GeneratedLevel& level, const Engine::RoomInstance& start) const;

    void ReviveAtLastRoom();
    void ReviveAtEntranceRoom(bool shouldResetAllRooms);

    /// Unlocks each door that at least two of the listed rooms have.
    void OpenCommonRoomDoors(const std::vector<DungeonRoomManager*>& rooms) const;

    BossBarPanel Panel;

    /// Every room and corridor of the floor, in the level's order. All these read as absent once their floor is gone.
    std::vector<Ref<DungeonRoomManager>> RoomManagers;
    Ref<DungeonRoomManager> EntranceRoomManager;

    /// The room entered last and the one before it. Corridors and the exit do not count.
    Ref<DungeonRoomManager> CurrentDungeonRoomManager;
    Ref<DungeonRoomManager> LastRoomManager;

    /// Each room has a fog of its own that fades as a whole, in place of the grid that lifts in waves.
    bool UseSimpleFogOfWar = false;
    int DungeonGenerateFailCount = 0;

    float AStarNodeSize = 1.0f;
    float AStarDiameter = 1.03f;

private:
    void OnCreate() override;
    void OnEnable() override;

    void BuildWorld();
    void ListenToFloor();
    void ListenToFights();

    void StartNextFloor();
    Engine::Routine GenerateDungeon();
    void ApplyTheme() const;
    Engine::Routine Announce(Ref<Engine::GeneratedLevel> level);
    Engine::Routine TriggerAfterGeneratedDungeon(Ref<Engine::GeneratedLevel> level);
    void OnAfterGenerated();
    void UpdateAStarGraph() const;
    void ShowFog() const;
    void OpenFloor();
    void PlaceChest(DungeonRoomManager& room) const;

    void OnRoomEnter(DungeonRoomManager& room);
    void MoveLightsTo(DungeonRoomManager& room);
    void CompleteDungeonLevel();
    void OnGameReset();
    void ResetGame();
    void KeepAsScenery();
    void ClearScenery();
    void ResetAllRooms() const;

    void ShowBossBar(Enemy& boss);
    void HideBossBar(Enemy& boss);
    void OnBossHit(const DamageStats& damage, float currentHealth, float maxHealth);

    Ref<Engine::LevelGenerator> _generator;
    Engine::RoutineHandle _generating;

    /// Holds what is left of a completed floor while the screen darkens.
    Ref<Node> _scenery;

    /// The grid fog as the main camera sees it, and as the minimap's does.
    std::vector<Ref<Engine::FogSheet>> _fogSheets;
    std::vector<Ref<DungeonRoomManager>> _litRooms;
    FlatMap<RarityType, Engine::Prefab<InteractableChest>> _rarityChests;

    bool _isInDungeon = false;
    bool _isOutOfCombat = false;
    bool _isTeleporting = false;
    bool _isBossRoomCleared = false;
    bool _isCompleted = false;
};

} // namespace MyScript
