#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Reports that the hero has come through a door into its room. Of its two trigger areas, only the room's is on.
class DungeonDoorFogOfWarTriggerHandler final : public Engine::Component {
public:
    /// `through` is a step through the door, either way.
    static DungeonDoorFogOfWarTriggerHandler& Build(Node& door, Engine::Vec2i through);

    void Initialization(DungeonRoomManager& room, Vec2 doorPosition);

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Ref<DungeonRoomManager> _room;
    Ref<Node> _firstArea;
    Ref<Node> _secondArea;
};

} // namespace MyScript
