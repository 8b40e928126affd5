#pragma once

#include "engine/actors/KeyShortcut.h"
#include "engine/actors/VirtualStick.h"
#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class BaseHighlighterReference;

/// The hero's part of the HUD: who it is and how it fares, the stick and the dash button. All three start hidden.
struct HudPanel {
    Ref<Engine::Widget> PlayerInfoContainer;
    Ref<Engine::Image> PlayerInfoImage;
    Ref<Engine::Bar> HealthSlider;
    Ref<Engine::Text> CurrentHealthText;
    Ref<Engine::Text> MaximumHealthText;

    /// Left free for the run's experience bar, under the health, and for its level, under that.
    Ref<Engine::Widget> ExperienceSlot;
    Ref<Engine::Widget> LevelSlot;

    /// Left free for the bonus from the hero's own skill, under the portrait.
    Ref<Engine::Widget> SkillSlot;

    /// The layout editor moves and scales this, and `DashButtonObj`.
    Ref<Engine::Widget> StationaryMovementJoystickObj;
    Ref<Engine::VirtualStick> StationaryMovementJoystick;
    Ref<BaseHighlighterReference> StationaryMovementHighlighterReference;

    Ref<Engine::Widget> DashButtonObj;
    Ref<Engine::Button> DashButton;
    Ref<Engine::KeyShortcut> DashKey;
    Ref<Engine::Widget> DashCanvasGroup;
    Ref<Engine::Image> DashCooldownImage;
    Ref<Engine::Text> DashCooldownText;
    Ref<BaseHighlighterReference> DashHighlighterReference;

    static HudPanel Build(Node& parent);
};

} // namespace MyScript
