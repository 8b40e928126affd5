#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

/// On a room's floor. It reveals a corridor that the hero steps into, and reports the hero leaving any floor.
class DungeonCurrentRoomHandler final : public Engine::Component {
public:
    explicit DungeonCurrentRoomHandler(DungeonRoomManager& room);

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Ref<DungeonRoomManager> _room;
};

} // namespace MyScript
