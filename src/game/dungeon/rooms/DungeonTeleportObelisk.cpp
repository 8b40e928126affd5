/*
 * Builds the obelisk and keeps two separate flags for it: available, which Initialization settles,
 * and lit, which room events raise while it is available. Teleport checks the flags and the fight,
 * announces the start, and leaves the move to Arrive after a delay. Arrive announces the end. The
 * setters reach through nodes that Build stores after adding the component, so OnCreate has to run
 * later than those assignments.
 */
#include "game/dungeon/rooms/DungeonTeleportObelisk.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Timer.h"
#include "game/characters/player/Player.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/minimap/MinimapIcon.h"
#include "game/core/services/SoundManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/dungeon/rooms/Furniture.h"

namespace MyScript {
namespace {

const Symbol Active{"IsActive"};
const Sprite Base{"props/ObeliskBase"};
const Sprite Stone{"props/Obelisk"};
const Sprite Icon{"minimap/Obelisk"};

constexpr float TeleportDelay = 1.5f;

// In world units. A thumb is far larger than the icon on a map that is zoomed out.
constexpr float IconSize = 7.0f;
constexpr float TapRadius = 7.0f;

void ShowSpawnEffectAtHero() {
    EffectManager::CreateEffect(EffectType::Spawn, GetManager::Player()->GetNode().Position());
}

} // namespace

void DungeonTeleportObelisk::Build(Node& room, Vec2 localPosition) {
    Node& node = room.AddChild("Teleport Obelisk", localPosition);
    auto& obelisk = node.Add<DungeonTeleportObelisk>();

    // The obstacle and the drawings hang under one child, so SetAvailable can take them all away
    // while the component's own node is left as it is.
    Node& visual = node.AddChild("Visual");
    visual.Layer = Layers::Obstacle;
    visual.Add<Engine::CircleCollider>(0.36f);
    Furniture::AddFlat(visual, "Base", Base);
    Furniture::AddStanding(visual, "Stone", Stone, {0.0f, -0.35f}).SortingOffset = 0.35f;
    Furniture::AddGlow(visual, 5.0f, Engine::Palette::Blue.WithAlpha(0.3f), {0.0f, 0.6f}).GetNode().SetActive(false);
    node.Add<Engine::Animator>().Add(Engine::AnimationClip::Load("dungeon", "Obelisk_Lit"),
                                     Engine::PlayWhen::Bool(Active));

    obelisk._visual = visual;
    obelisk._minimapVisual = AddMinimapIcon(node, Icon, IconSize, -1);
    // The tap target sits on the icon's own node, so SetLit(false) switches it off together with
    // the icon.
    obelisk._minimapVisual->Add<Engine::CircleCollider>(TapRadius, Engine::Collider::Trigger);
}

void DungeonTeleportObelisk::OnCreate() {
    SetAvailable(false);
    SetLit(false);
}

void DungeonTeleportObelisk::OnEnable() {
    Listen<Events::DungeonOnRoomCleared>([this](const Events::DungeonOnRoomCleared& event) {
        if (_isAvailable && event.RoomManager == _room) SetLit(true);
    });
    // A room without combat has no fight to wait for, so the first visit is enough. A combat room
    // is left to the listener above.
    Listen<Events::DungeonOnRoomFirstVisited>([this](const Events::DungeonOnRoomFirstVisited& event) {
        if (_isAvailable && event.RoomManager == _room && !_room->Room.IsCombatRoom()) SetLit(true);
    });
}

// The room is stored first because ShouldStand reads it, and its neighbours must have been found
// by then.
void DungeonTeleportObelisk::Initialization(DungeonRoomManager& room) {
    _room = room;
    SetAvailable(ShouldStand());
    SetLit(false);
}

bool DungeonTeleportObelisk::ShouldStand() const {
    using enum DungeonRoomType;
    if (DifficultyManager::IsSpecialMode()) return false;
    if (!_room->Room.IsEnemyRoom()) return Engine::Contains(std::array{Entrance, Shop, BossFoyer}, _room->Room.Type);
    // The answer depends on the order in which rooms are initialized. Of two neighbouring enemy
    // rooms, the first finds the other still unavailable and gets its obelisk; the second then
    // finds that one and goes without.
    return std::ranges::none_of(_room->NeighborRoomManagers, [](const DungeonRoomManager* other) {
        return other->Room.IsEnemyRoom() && other->TeleportObelisk && other->TeleportObelisk->IsAvailable();
    });
}

void DungeonTeleportObelisk::SetAvailable(bool isAvailable) {
    _isAvailable = isAvailable;
    _visual->SetActive(isAvailable);
}

void DungeonTeleportObelisk::SetLit(bool isLit) {
    _isLit = isLit;
    _minimapVisual->SetActive(isLit);
    GetNode().Get<Engine::Animator>().SetBool(Active, isLit);
}

void DungeonTeleportObelisk::Teleport() {
    if (!_isLit || !DungeonGameManager::IsOutOfCombat() || DungeonGameManager::IsTeleporting()) return;
    // For an enemy room Cleared is read afresh at the tap, so being lit is not enough by itself.
    if (_room->Room.IsEnemyRoom() && !_room->Cleared) return;

    Events::DungeonOnTeleportStarted::Trigger();
    ShowSpawnEffectAtHero();
    SoundManager::PlaySound(SoundType::Teleport);
    Engine::Timer::Start(*_room, TeleportDelay, [this] { Arrive(); });
}

void DungeonTeleportObelisk::Arrive() const {
    // A hero who has walked into a fight meanwhile stays in it: its doors would never open again from outside.
    if (DungeonGameManager::IsOutOfCombat()) {
        // The move comes first: the effect is created where the hero stands, and listeners to the
        // enter event find the hero already in the room.
        GetManager::Player()->GetNode().SetPosition(_room->GetPlayerSpawnPosition());
        ShowSpawnEffectAtHero();
        Events::DungeonOnRoomEnter::Trigger(_room->RoomInstance, _room);
    }
    // Triggered whether or not the hero was moved, so that a teleport given up on account of a
    // fight is ended too.
    Events::DungeonOnTeleportEnded::Trigger();
}

} // namespace MyScript
