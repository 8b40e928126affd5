#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Lights up once its room is safe, and from then on takes the hero there at a tap on the minimap.
class DungeonTeleportObelisk final : public Engine::Component {
public:
    static void Build(Node& room, Vec2 localPosition);

    /// Decides whether the obelisk stands on this floor at all. Two neighbouring enemy rooms never both have one.
    void Initialization(DungeonRoomManager& room);

    /// Does nothing while it is dark, in a fight, or during another teleport.
    void Teleport();

    bool IsAvailable() const { return _isAvailable; }

    /// Whether it is lit, which has nothing to do with whether the component is active.
    bool IsLit() const { return _isLit; }

private:
    void OnCreate() override;
    void OnEnable() override;

    bool ShouldStand() const;
    void SetAvailable(bool isAvailable);
    void SetLit(bool isLit);
    void Arrive() const;

    Ref<DungeonRoomManager> _room;
    Ref<Node> _visual;
    Ref<Node> _minimapVisual;
    bool _isAvailable = false;
    bool _isLit = false;
};

} // namespace MyScript
