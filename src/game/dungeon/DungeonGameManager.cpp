/*
 * Runs dungeon floors from generation to exit, mostly by answering events. A change to Playing
 * starts GenerateDungeon, which covers the screen, generates until a level exists and uncovers it.
 * The level is announced by two events, each held back to the end of a frame, and the second sets
 * up navigation, fog, chests and doors. Entering rooms moves the current room and the lights, and
 * the exit leads to the next floor or the recap. ResetGame clears the state these steps share and
 * stops the routines, so it has to run before the next floor starts.
 */
#include "game/dungeon/DungeonGameManager.h"

#include <ranges>

#include "engine/actors/ScreenFader.h"
#include "engine/base/NumberText.h"
#include "engine/levels/FogGrid.h"
#include "engine/levels/LevelGenerator.h"
#include "engine/navigation/Navigation.h"
#include "engine/text/Localization.h"
#include "engine/ui/Controls.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerMovement.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/services/CameraManager.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/InteractableChest.h"
#include "game/dungeon/generation/DungeonPostProcessingTask.h"
#include "game/dungeon/generation/DungeonRoomTemplateInitializer.h"
#include "game/dungeon/generation/DungeonSetupInputTask.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/rooms/DungeonDoor.h"
#include "game/dungeon/rooms/DungeonRoomFogOfWar.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/frontend/SettingManager.h"

namespace MyScript {
namespace {

// In real seconds.
constexpr float FadeDuration = 1.0f;
constexpr float PauseBeforeGenerating = 0.25f;
constexpr float PauseBeforeUncovering = 1.0f;
constexpr float FloorToastDuration = 4.0f;

/// Far from any floor, where the hero touches nothing while one is built.
constexpr Vec2 ParkingPlace{9999.0f, -9999.0f};

// The statistic is a float, so callers round or truncate it where they need a whole number.
float FloorNumber() {
    return DungeonRealtimeData::GetValue(StatisticType::HighestDungeonLevel);
}

// Floor 1 gives Common, 2 Uncommon, 3 Rare, and 4 or more VeryRare. The middle steps compare for
// equality, so they count on whole numbers: 2.5 would give Common.
RarityType ChestRarity(float floor) {
    if (floor >= 4.0f) return RarityType::VeryRare;
    if (floor == 3.0f) return RarityType::Rare;
    return floor == 2.0f ? RarityType::Uncommon : RarityType::Common;
}

bool IsBoss(const Enemy& enemy) {
    return enemy.EnemyStatsSo->IsBoss();
}

// Expects a hero to exist, unlike ParkHero, which does nothing without one.
void MoveHeroTo(const DungeonRoomManager& room) {
    GetManager::Player()->GetNode().SetPosition(room.GetPlayerSpawnPosition());
}

void ParkHero() {
    if (Player* hero = GetManager::Player()) hero->GetNode().SetPosition(ParkingPlace);
}

// Each finished step starts the next: Introduction, Dungeon, then CharacterMovement. The last
// starts nothing and only lets the movement code complete its part.
void ContinueTutorial(TutorialStateType done) {
    using enum TutorialStateType;
    if (done == Introduction) TutorialManager::TriggerTutorial(Dungeon);
    if (done == Dungeon) TutorialManager::TriggerTutorial(CharacterMovement);
    if (done == CharacterMovement) GetManager::Player()->PlayerMovement->TutorialCanComplete = true;
}

// Goes backwards, so that a child leaving the list cannot shift those still to be visited.
void DestroyChildren(const Node& parent) {
    for (Node* child : parent.Children() | std::views::reverse) child->Destroy();
}

} // namespace

// Stores the value before the event, so a listener that reads the flag sees the new state. The
// event is triggered even when the value has not changed.
void DungeonGameManager::SetIsOutOfCombat(bool value) {
    Instance()._isOutOfCombat = value;
    Events::DungeonOnIsOutOfCombatChanged::Trigger(value);
}

const LevelGraph* DungeonGameManager::GetLevelGraph() {
    const DungeonGameManager& self = Instance();

    // No backup has the tutorial's rooms or the arena.
    if (self.DungeonGenerateFailCount <= 0 || DifficultyManager::IsTutorial() || DifficultyManager::IsEndlessMode()) {
        // Picks anew at each call, so two calls on one floor can give different graphs. An empty
        // pick gives a null graph.
        const std::string* name =
            KorvUtils::GetRandomValueFromList(DifficultyManager::GetCurrentDifficultyStats().LevelGraphs);
        return name ? self.LevelGraphs.Find(*name) : nullptr;
    }
    // The first failure takes entry 0, the second entry 1. Once the failures outnumber the backups
    // the last one is repeated: with three backups, a count of 5 gives min(5, 3) - 1 = 2.
    const auto backup = std::min<std::size_t>(self.DungeonGenerateFailCount, self.BackupLevelGraph.size()) - 1;
    return self.LevelGraphs.Find(self.BackupLevelGraph[backup]);
}

int DungeonGameManager::GetAStarNodeSize(DungeonRoomType type) {
    using enum DungeonRoomType;
    // Side lengths of the square area in which enemies find their way, before division by
    // AStarNodeSize. UpdateAStarGraph makes no grid when the resulting count is 0.
    static const FlatMap<DungeonRoomType, int> sides{
        {NormalEnemy, 25}, {HardEnemy, 30}, {ExtremeEnemy, 35}, {Boss, 50}, {Endless, 30}};
    return sides.ValueOr(type);
}

// The chest templates are loaded once here and serve PlaceChest on every floor.
void DungeonGameManager::OnCreate() {
    ReferenceInitialization();
    _rarityChests = InteractableChest::LoadTemplates();
    BuildWorld();
}

void DungeonGameManager::BuildWorld() {
    // Shared with the Describe closure below, which is called long after this method has returned.
    const auto input = std::make_shared<const DungeonSetupInputTask>();
    input->RoomTemplates.Check(*this);
    _generator =
        GetNode()
            .AddChild("Dungeon Container")
            .Add<Engine::LevelGenerator>(Engine::LevelGenerator::Tasks{
                .Describe = [input] { return input->GetLevelDescription(); },
                .Furnish =
                    [this](Engine::RoomInstance& room) {
                        // Looks up the theme for each room as it is furnished, so the one
                        // generator serves all floors as CurrentFloor changes.
                        DungeonRoomTemplateInitializer::Initialize(room, GetDungeonFloorDataSo(CurrentFloor).Theme);
                    },
                .PostProcess = DungeonPostProcessingTask::Run,
            });
    // Kept apart from the generator's node, because ResetGame destroys all children of that one
    // while old rooms may still have to be seen.
    _scenery = GetNode().AddChild("Scenery");

    Node& fog = GetNode().AddChild("Fog Grid");
    const auto& grid = fog.Add<Engine::FogGrid>();
    _fogSheets = AddFogSheets(fog);
    for (const auto& sheet : _fogSheets) grid.ShowOn(*sheet);
}

void DungeonGameManager::OnEnable() {
    ListenToFloor();
    ListenToFights();
    Listen<Events::TutorialOnDone>([](const auto& step) { ContinueTutorial(step.State); });
}

void DungeonGameManager::ListenToFloor() {
    Listen<Events::GameManagerState>([this](const auto& change) {
        // Only the change to Playing starts a floor. Later floors come from CompleteDungeonLevel
        // without a change of state.
        if (change.NewState != GameState::Playing) return;
        StartNextFloor();
        SoundManager::StopTrack(Engine::AudioTrack::Music);
    });
    Listen<Events::DungeonOnGenerated>([this](const auto& floor) {
        // From here on room entries count again; OnRoomEnter ignores them while this flag is off.
        _isInDungeon = true;
        _isCompleted = false;
        StartRoutine(TriggerAfterGeneratedDungeon(floor.Level));
    });
    Listen<Events::DungeonOnAfterGenerated>([this] { OnAfterGenerated(); });
    Listen<Events::DungeonOnRoomEnter>([this](const auto& entry) { OnRoomEnter(*entry.RoomManager); });
    Listen<Events::DungeonOnTeleportStarted>([this] { _isTeleporting = true; });
    Listen<Events::DungeonOnTeleportEnded>([this] { _isTeleporting = false; });
    Listen<Events::DungeonOnResetAllRooms>([this] { ResetAllRooms(); });
    Listen<Events::GameManagerResetGame>([this] { OnGameReset(); });
    // What the last run needed at its busiest is built again when the next one needs it.
    Listen<Events::GameManagerAfterResetGame>([] { Engine::Pool::Clear(); });
}

void DungeonGameManager::ListenToFights() {
    Listen<Events::DungeonOnRoomFirstSpawnEnemy>([] { SetIsOutOfCombat(false); });
    Listen<Events::DungeonOnRoomCleared>([this](const auto& victory) {
        SetIsOutOfCombat(true);
        // Stays set until ResetGame, whichever room the hero enters afterwards.
        if (victory.RoomManager->Room.Type == DungeonRoomType::Boss) _isBossRoomCleared = true;
    });
    Listen<Events::GameModeEndlessOnStateChanged>([](const auto& change) {
        using enum EndlessState;
        // Only these four states of the endless mode count as out of combat; every other one
        // counts as a fight.
        SetIsOutOfCombat(Engine::Contains(std::array{None, Shop, End, Lose}, change.NewState));
    });
    Listen<Events::EnemyOnInitialized>([this](const auto& spawn) {
        if (IsBoss(*spawn.Enemy)) ShowBossBar(*spawn.Enemy);
    });
    Listen<Events::EnemyOnDespawned>([this](const auto& despawn) {
        // ResetGame has already hidden the bar and cleared the flag, so bosses that despawn after
        // it are passed over here. Their damage listener then remains, which ShowBossBar allows
        // for.
        if (_isInDungeon && IsBoss(*despawn.Enemy)) HideBossBar(*despawn.Enemy);
    });
}

// Keeps the handle, so that OnGameReset can tell whether it interrupts a generation.
void DungeonGameManager::StartNextFloor() {
    _generating = StartRoutine(GenerateDungeon());
}

// All waits are in real time, so a changed game speed does not stretch them. Even when generation
// succeeds at once, 1 + 0.25 + 1 = 2.25 seconds pass before the screen begins to clear.
Engine::Routine DungeonGameManager::GenerateDungeon() {
    Engine::Navigation::Instance().ClearGrids();
    Engine::FadeInEvent::Trigger(FadeDuration);
    co_await Engine::WaitRealSeconds(FadeDuration);

    // Waits for the fade to end, so the player sees neither the hero jump away nor the old walls
    // vanish.
    ParkHero();
    ClearScenery();
    co_await Engine::WaitRealSeconds(PauseBeforeGenerating);

    ApplyTheme();
    co_await _generator->Generate();
    // A generator node without children means that the attempt built nothing. The count is raised
    // before the next attempt, because GetLevelGraph uses it to turn to a backup.
    while (_generator->GetNode().Children().empty()) {
        ++DungeonGenerateFailCount;
        co_await _generator->Generate();
    }
    co_await Engine::WaitRealSeconds(PauseBeforeUncovering);
    Engine::FadeOutEvent::Trigger(FadeDuration);
}

/// Rock, fog and background are one colour, so that nothing shows where an unexplored room lies.
void DungeonGameManager::ApplyTheme() const {
    // Runs behind the covered screen, so the change of colour is not seen.
    const Engine::Color rock = GetDungeonFloorDataSo(CurrentFloor).Theme.Void;
    CameraManager::MainCamera().Background = rock;
    if (Engine::Camera* minimap = CameraManager::MinimapCamera()) minimap->Background = rock;
    for (const auto& sheet : _fogSheets) sheet->Tint = rock;
}

// Shows the start room and its neighbours at once. With the simple fog the grid is left alone, and
// ShowFog triggers that fog's own set-up instead.
void DungeonGameManager::SetUpFogGrid(const Engine::GeneratedLevel& level, const Engine::RoomInstance& start) const {
    if (UseSimpleFogOfWar) return;
    Engine::FogGrid::Instance().Setup(level);
    Engine::FogGrid::Instance().RevealRoomAndNeighbours(start);
}

void DungeonGameManager::DungeonOnGenerated(Engine::GeneratedLevel& level) {
    StartRoutine(Announce(level));
}

// Holds the event back to the end of the frame, so that work still going on in this frame comes
// before its listeners.
Engine::Routine DungeonGameManager::Announce(Ref<Engine::GeneratedLevel> level) {
    co_await Engine::EndOfFrame();
    Events::DungeonOnGenerated::Trigger(level);
}

Engine::Routine DungeonGameManager::TriggerAfterGeneratedDungeon(Ref<Engine::GeneratedLevel> level) {
    co_await Engine::EndOfFrame();
    // Comes before the general event, so listeners for the first floor run ahead of
    // OnAfterGenerated.
    if (Engine::TruncateToInt(FloorNumber()) == 1) Events::DungeonOnFirstLevelGenerated::Trigger();
    Events::DungeonOnAfterGenerated::Trigger(level);
}

// The navigation grids come first, so that they exist before OpenFloor triggers room entries and
// opens doors.
void DungeonGameManager::OnAfterGenerated() {
    UpdateAStarGraph();
    Events::PlayerUpdateMovementSpeed::Trigger();
    ShowFog();
    Events::PowerupOnBronzeReserveTrigger::Trigger();
    // Special modes get no floor message, chest or entrance event from here.
    if (!DifficultyManager::IsSpecialMode()) OpenFloor();
}

void DungeonGameManager::UpdateAStarGraph() const {
    auto& navigation = Engine::Navigation::Instance();
    for (const auto& room : RoomManagers) {
        // Turns a side length into a count of nodes: with an AStarNodeSize of 0.5, a side of 25
        // gives 50 nodes along each edge.
        const int nodes = Engine::RoundToInt(static_cast<float>(GetAStarNodeSize(room->Room.Type)) / AStarNodeSize);
        if (nodes == 0) continue;
        navigation.AddGrid({.Centre = room->GetRoomCenterPosition(),
                            .Size = {nodes, nodes},
                            .NodeSize = AStarNodeSize,
                            .Diameter = AStarDiameter,
                            .Obstacles = Engine::MaskOf(Layers::Obstacle)});
    }
    // Scans once, after all grids have been added.
    navigation.Scan();
}

void DungeonGameManager::ShowFog() const {
    // Sets the sheets both ways, because the setting can differ from that of the previous floor.
    for (const auto& sheet : _fogSheets) sheet->SetEnabled(!UseSimpleFogOfWar);
    if (UseSimpleFogOfWar) Events::FogOfWarSimpleInitialize::Trigger();
}

void DungeonGameManager::OpenFloor() {
    const bool isTutorial = DifficultyManager::IsTutorial();
    // The tutorial shows no floor number.
    if (!isTutorial) {
        const auto text = fmt::format("{} {}", Engine::Localization::Translate("General/Floor"),
                                      Engine::NumberText::Plain(FloorNumber()));
        Events::ToastDisplayer::Trigger(text, false, LayoutPositionType::MiddleTop, true, FloorToastDuration);
    }
    for (const auto& room : RoomManagers) {
        if (room->Room.Type == DungeonRoomType::Reward) PlaceChest(*room);
        if (room->Room.Type != DungeonRoomType::Entrance) continue;
        // The first visit is reported before the entry. OnRoomEnter answers the second event by
        // making the entrance the current room and lighting it.
        Events::DungeonOnRoomFirstVisited::Trigger(room);
        Events::DungeonOnRoomEnter::Trigger(room->RoomInstance, room);

        // In the tutorial the doors wait for the hero's first dash.
        if (!isTutorial) Events::DungeonOpenDoors::Trigger(room);
    }
    // Comes after the loop, so the entrance has already been entered when the first step begins.
    if (isTutorial) TutorialManager::TriggerTutorial(TutorialStateType::Introduction);
}

void DungeonGameManager::PlaceChest(DungeonRoomManager& room) const {
    const auto& chest = _rarityChests.At(ChestRarity(FloorNumber()));
    // The room keeps the spawned chest in its list of interactables, and the chest is placed under
    // the room's container.
    room.Interactables.emplace_back(
        Engine::Pool::Spawn(chest, room.GetRoomCenterPosition(), room.InteractableContainer));
}

void DungeonGameManager::OnRoomEnter(DungeonRoomManager& room) {
    // The rooms of a floor that is over last out the frame, and its exit must not complete the next one too.
    if (!_isInDungeon) return;
    // Corridors never become the current room. Going from one room through a corridor to another
    // therefore leaves the first as LastRoomManager, and stepping out and back changes nothing.
    if (room.Room.Type == DungeonRoomType::Corridor || &room == CurrentDungeonRoomManager) return;
    if (room.Room.Type == DungeonRoomType::Exit) return CompleteDungeonLevel();
    // The exit has returned above, so neither reference is ever set to it here.
    LastRoomManager = std::exchange(CurrentDungeonRoomManager, room);
    MoveLightsTo(room);
}

// Lights the room with its neighbours and the corridors next to it. The old set goes dark before
// the new one is lit; in the opposite order, rooms that belong to both would end up dark.
void DungeonGameManager::MoveLightsTo(DungeonRoomManager& room) {
    for (const auto& lit : _litRooms) Events::DungeonToggleLights::Trigger(false, lit);
    _litRooms = KorvUtils::CombineArrays(room.NeighborRoomManagers, room.NeighborCorridorRoomManagers);
    _litRooms.emplace_back(room);
    for (const auto& lit : _litRooms) Events::DungeonToggleLights::Trigger(true, lit);
}

void DungeonGameManager::CompleteDungeonLevel() {
    // Entering the exit again does nothing until ResetGame or a newly generated floor clears the
    // flag.
    if (std::exchange(_isCompleted, true)) return;
    if (!DifficultyManager::IsTutorial()) {
        const float floor = FloorNumber();
        // Both events carry whole numbers: finishing floor 2 reports 2 as completed and 3 as the
        // new level.
        Events::DungeonOnFloorCompleted::Trigger(Engine::RoundToInt(floor));
        Events::DungeonOnLevelChanged::Trigger(Engine::RoundToInt(floor + 1.0f));
        // Reads the number again after the events. With three entries in DungeonFloorDataSos, a
        // number of 3 still starts a floor, and 4 goes on to the recap.
        if (Engine::TruncateToInt(FloorNumber()) <= std::ssize(DungeonFloorDataSos)) {
            // The order matters: ResetGame would destroy the walls if they had not been moved, and
            // it would stop the new floor's routine if that were already running.
            KeepAsScenery();
            ResetGame();
            return StartNextFloor();
        }
    }
    Events::DungeonOnRecap::Trigger();
}

/// The rooms end with this frame, as at any reset, but their walls and floor stay until the screen is covered.
void DungeonGameManager::KeepAsScenery() {
    for (const auto& room : RoomManagers) room->Destroy();
    for (const auto& level : _generator->GetNode().ChildRefs()) level->SetParent(*_scenery);
}

void DungeonGameManager::ClearScenery() {
    // Also clears the fog grid, which still describes the rooms of the old floor.
    DestroyChildren(*_scenery);
    Engine::FogGrid::Instance().Clear();
}

void DungeonGameManager::OnGameReset() {
    // Has to be asked before ResetGame stops the routines. A generation cut short never reaches
    // its own fade-out, so the screen would stay covered.
    if (_generating.IsRunning()) Engine::FadeOutEvent::Trigger(FadeDuration);
    ResetGame();
    ClearScenery();

    // The rooms last out this frame. A hero who is set up anew where it stood would enter their doors and traps again.
    ParkHero();
}

void DungeonGameManager::ResetGame() {
    // Ends generation as well as the delayed level events, so none of them can act on rooms that
    // are about to go.
    StopRoutines();
    Panel.BossHPContainerObj->SetShown(false);
    _isInDungeon = _isCompleted = _isTeleporting = _isBossRoomCleared = false;
    SetIsOutOfCombat(true);
    DungeonGenerateFailCount = 0;
    // Read at each reset, so a setting changed during a floor takes effect on the next one.
    UseSimpleFogOfWar = SettingManager::IsOn(SettingGameplayType::UseSimpleFogOfWar);
    // The lists are emptied before the rooms behind them are destroyed.
    RoomManagers.clear();
    _litRooms.clear();
    DestroyChildren(_generator->GetNode());
}

void DungeonGameManager::ResetAllRooms() const {
    for (const auto& room : RoomManagers) Events::DungeonOnResetRoom::Trigger(room);
}

// Brings the hero back in the room before the current one, or in the current one if there is none
// before it. Special modes keep the current room as it is.
void DungeonGameManager::ReviveAtLastRoom() {
    if (!DifficultyManager::IsSpecialMode()) Events::DungeonOnResetRoom::Trigger(CurrentDungeonRoomManager);
    Events::PlayerRevive::Trigger();
    SetIsOutOfCombat(true);

    if (LastRoomManager) {
        // Opens only the doors between the two rooms. Without an earlier room, the event opens
        // those of the current one.
        OpenCommonRoomDoors({LastRoomManager, CurrentDungeonRoomManager});
    } else {
        Events::DungeonOpenDoors::Trigger(CurrentDungeonRoomManager);
    }
    // Chosen before the event below, whose handler changes both references. With A as last and B
    // as current room, the hero goes to A, and afterwards B is last and A current.
    DungeonRoomManager& target = LastRoomManager ? *LastRoomManager : *CurrentDungeonRoomManager;
    MoveHeroTo(target);
    Events::DungeonOnRoomEnter::Trigger(target.RoomInstance, &target);
}

// Either all rooms or just the current one start over, in special modes too. No entry event is
// triggered here, unlike in ReviveAtLastRoom.
void DungeonGameManager::ReviveAtEntranceRoom(bool shouldResetAllRooms) {
    if (shouldResetAllRooms) {
        ResetAllRooms();
    } else {
        Events::DungeonOnResetRoom::Trigger(CurrentDungeonRoomManager);
    }
    Events::PlayerRevive::Trigger();
    SetIsOutOfCombat(true);
    Events::DungeonOpenDoors::Trigger(EntranceRoomManager);
    MoveHeroTo(*EntranceRoomManager);
}

// Counts how many of the given rooms list each door. If one room has doors a and b and the other b
// and c, only b reaches 2 and is unlocked. This needs neighbours to hold the same door object, and
// no room to list a door twice.
void DungeonGameManager::OpenCommonRoomDoors(const std::vector<DungeonRoomManager*>& rooms) const {
    FlatMap<DungeonDoor*, int> counts;
    for (const DungeonRoomManager* room : rooms) {
        for (const auto& door : room->Doors) ++counts[door];
    }
    for (const auto& [door, count] : counts) {
        if (count >= 2) door->SetState(DungeonDoor::DoorState::Unlocked);
    }
}

void DungeonGameManager::ShowBossBar(Enemy& boss) {
    Panel.BossHPContainerObj->SetShown(true);
    // Full at the start, since OnBossHit changes it only when damage is taken.
    Panel.BossHPSlider->SetValue(1.0f);

    // A boss that a reset sent back to the pool still has the listener.
    auto& onHit = boss.GetMyCharacterHealth().OnTakeDamage;
    onHit.Disconnect(*this);
    onHit.Connect(*this, &DungeonGameManager::OnBossHit);
}

void DungeonGameManager::HideBossBar(Enemy& boss) {
    Panel.BossHPContainerObj->SetShown(false);
    boss.GetMyCharacterHealth().OnTakeDamage.Disconnect(*this);
}

// The bar takes a share from 0 to 1: 30 health left of 120 gives 0.25.
void DungeonGameManager::OnBossHit(const DamageStats&, float currentHealth, float maxHealth) {
    Panel.BossHPSlider->SetValue(currentHealth / maxHealth);
}

} // namespace MyScript
