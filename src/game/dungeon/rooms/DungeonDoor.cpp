/*
 * Assembles a gate across a doorway and keeps its collider in step with its animation. SetState
 * only sets a flag on the animator, and the events of the clips then switch the collider, so a
 * change of state does not move the blocker at once.
 */
#include "game/dungeon/rooms/DungeonDoor.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/dungeon/rooms/DungeonDoorFogOfWarTriggerHandler.h"
#include "game/dungeon/rooms/Furniture.h"

namespace MyScript {
namespace {

const Symbol Open{"Open"};
const Symbol OpenEnded{"DoorOpenEnded"};
const Symbol CloseStarted{"DoorCloseStarted"};

const Sprite FrontBars{"props/GateFront"};
const Sprite SideBars{"props/GateSide"};
const Sprite Post{"props/GatePost"};
const Sprite Sill{"props/GateSill"};

constexpr float Thickness = 0.5f;
constexpr float Width = Engine::DoorLine::Length;

void AddDrawings(Node& door, const Engine::DoorLine& line) {
    const bool isSideOn = line.Facing.X != 0;
    // Offsets are taken from cell 1 because Build centres the door's node there, so that cell
    // comes out at zero.
    const auto middleOf = [&](int n) { return (line.Cell(n) - line.Cell(1)).ToVec2(); };
    const Vec2 toFoot{0.0f, -0.5f};

    Node& gate = door.AddChild("Gate");
    for (int n = 0; n < Engine::DoorLine::Length; ++n) {
        Furniture::AddFlat(door, "Sill", Sill, middleOf(n)).GetNode().SetLocalRotation(isSideOn ? 90.0f : 0.0f);
        Furniture::AddStanding(gate, fmt::format("Bars{}", n + 1), isSideOn ? SideBars : FrontBars,
                               middleOf(n) + toFoot);
    }
    // These indexes lie one cell past either end of the line, so the posts flank the opening. Seen
    // from the front they are drawn inwards: cell -1 is two cells away, and 2 * 0.86 puts its post
    // at 1.72.
    for (const int n : {-1, Engine::DoorLine::Length}) {
        const Vec2 position = middleOf(n) * (isSideOn ? 1.0f : 0.86f);
        Furniture::AddStanding(door, "Post", Post, position + toFoot);
    }
}

} // namespace

void DungeonDoor::Build(Node& container, const Engine::DoorLine& line) {
    Node& node = container.AddChild("Door", Engine::CentreOf(line.Cell(1)));
    node.Layer = Layers::Obstacle;
    // The box is thin along the way through and long across it.
    node.Add<Engine::BoxCollider>(line.Facing.X != 0 ? Vec2{Thickness, Width} : Vec2{Width, Thickness});
    AddDrawings(node, line);

    auto& animator = node.Add<Engine::Animator>();
    animator.Add(Engine::AnimationClip::Load("dungeon", "Door_Open"), Engine::PlayWhen::Bool(Open));
    animator.Add(Engine::AnimationClip::Load("dungeon", "Door_Close"));
    // The door goes on last because its OnCreate looks up the collider and the animator on the
    // same node.
    node.Add<DungeonDoor>().FogOfWarTriggerHandler = DungeonDoorFogOfWarTriggerHandler::Build(node, line.Facing);
}

void DungeonDoor::OnCreate() {
    _animator = &GetNode().Get<Engine::Animator>();
    auto& blocker = GetNode().Get<Engine::BoxCollider>();
    _animator->OnEvent(CloseStarted).Connect(*this, [&blocker] { blocker.SetEnabled(true); });
    _animator->OnEvent(OpenEnded).Connect(*this, [&blocker] { blocker.SetEnabled(false); });
}

void DungeonDoor::SetState(DoorState state) {
    if (!Engine::IsDefined(state)) throw std::out_of_range("value");
    _state = state;
    // Locked and EnemyLocked both close the gate, and only the stored state tells them apart.
    _animator->SetBool(Open, state == DoorState::Unlocked);
}

} // namespace MyScript
