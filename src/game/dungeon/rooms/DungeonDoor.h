#pragma once

#include "engine/levels/RoomTemplate.h"
#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace Engine {
class Animator;
}

namespace MyScript {

class DungeonDoorFogOfWarTriggerHandler;

/// A gate at one end of a corridor. It blocks from the moment it starts to close until it is fully open.
class DungeonDoor final : public Engine::Component {
public:
    NESTED_NAMED_ENUM(DoorState, Locked = 0, Unlocked = 5, EnemyLocked = 10);

    /// Across a corridor's doorway, under a container that stands at the corridor's origin.
    static void Build(Node& container, const Engine::DoorLine& line);

    DoorState State() const { return _state; }
    void SetState(DoorState state);

    Ref<DungeonDoorFogOfWarTriggerHandler> FogOfWarTriggerHandler;

private:
    void OnCreate() override;

    DoorState _state = DoorState::Locked;
    Engine::Animator* _animator = nullptr;
};

} // namespace MyScript
