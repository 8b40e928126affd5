#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "game/config/Forward.h"

namespace Engine {
class FogSheet;
}

namespace MyScript {

/// Adds one sheet of fog for the main camera and one for the minimap's, as children.
std::vector<Ref<Engine::FogSheet>> AddFogSheets(Node& parent);

/// Uncovers its room, once: by fading the room's own fog, which starts transparent, or by a wave through the grid.
class DungeonRoomFogOfWar final : public Engine::Component {
public:
    static void Build(Node& container, const Engine::RoomInstance& room, Engine::Color color);

    void RevealFogOfWar();
    bool IsRevealed() const { return _isRevealed; }

    /// Of the room's own fog, from 0 to 1.
    float Opacity() const { return _opacity; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void Cover();
    void FadeTo(float opacity);
    void SetOpacity(float opacity);

    Ref<DungeonRoomManager> _room;
    std::vector<Ref<Engine::FogSheet>> _sheets;
    Engine::Tween _fade;
    float _opacity = 0.0f;
    bool _isRevealed = false;
};

} // namespace MyScript
