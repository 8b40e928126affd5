/*
 * Builds the hero's widgets under one parent and returns the references to them. Each of three
 * functions adds one frame and fills in its own fields of the HudPanel. The portrait and the
 * numbers are left empty, for the holder of the panel to fill.
 */
#include "game/characters/player/HudPanel.h"

#include "engine/ui/Ui.h"
#include "game/core/ui/BaseHighlighterReference.h"

namespace MyScript {
namespace {

namespace Palette = Engine::Palette;
namespace Theme = Engine::Theme;
namespace Ui = Engine::Ui;
using Engine::Anchor;
using Engine::Skin;

const Sprite Chevrons{"ui/Chevrons"}, Disc{"ui/Disc"};

constexpr Skin PortraitSkin{.Fill = Palette::Panel, .Radius = 16, .OutlineWidth = 3};
constexpr Skin DashSkin{.Fill = Engine::Color::Hex(0x3f80d0), .Radius = Skin::Round, .OutlineWidth = 4};

// Offsets count to the right and down from the parent's top left corner.
Engine::Layout At(Vec2 corner, Vec2 size) {
    return {.Anchor = Anchor::TopLeft, .Offset = corner, .Width = size.X, .Height = size.Y};
}

Engine::Layout Centred(float size) {
    return {.Anchor = Anchor::Centre, .Width = size, .Height = size};
}

BaseHighlighterReference& Halo(Node& parent, Ui::Name name, float size) {
    return BaseHighlighterReference::Build(Ui::Stack(parent, name, Centred(size)), Skin::Round);
}

void BuildPlayerInfo(HudPanel& hud, Node& parent) {
    // The portrait takes the left 80, and the health bar starts 8 further on, at 88. Its width of
    // 252 brings it to 340, the frame's right edge.
    auto& info = Ui::Stack(parent, "PlayerInfoContainer", At({14, 12}, {340, 92}));
    info.Entrance = Engine::Entrance::Fade;
    hud.PlayerInfoContainer = info;

    auto& portrait = Ui::Box(info, "Portrait", PortraitSkin, At({}, {80, 80}));
    hud.PlayerInfoImage = Ui::Icon(portrait, "PlayerInfoImage", {}, 66, {.Anchor = Anchor::Centre});

    hud.HealthSlider = Ui::Bar(info, "HealthSlider", Palette::Red, At({88, 5}, {252, 32}));
    // Current and maximum are separate texts, so one can change without the other while the row
    // stays centred on the bar.
    auto& numbers = Ui::Row(*hud.HealthSlider, "Numbers", {.Anchor = Anchor::Centre, .Gap = 3});
    const auto style = Theme::Hud.Sized(20);
    hud.CurrentHealthText = Ui::Value(numbers, "CurrentHealthText", {}, style);
    Ui::Value(numbers, "Slash", "/", style);
    hud.MaximumHealthText = Ui::Value(numbers, "MaximumHealthText", {}, style);

    // The rows are stacked by hand. Health ends at 5 + 32 = 37, experience runs from 41 to 61, and
    // the level from 64 to 92, so a change to one height means moving those below it.
    hud.ExperienceSlot = Ui::Stack(info, "ExperienceSlot", At({88, 41}, {252, 20}));
    hud.LevelSlot = Ui::Stack(info, "LevelSlot", At({90, 64}, {80, 28}));
    // Starts at 92, the frame's lower edge, so whatever is put into it hangs below the frame.
    hud.SkillSlot = Ui::Row(info, "SkillSlot", {.Anchor = Anchor::TopLeft, .Offset = {0, 92}});
}

void BuildStick(HudPanel& hud, Node& parent) {
    // The negative offset lifts the frame 10 from the bottom edge, which puts its centre 150 from
    // the left and 140 from the bottom.
    auto& frame = Ui::Stack(parent, "StationaryMovementJoystickObj",
                            {.Anchor = Anchor::BottomLeft, .Offset = {20, -10}, .Width = 260, .Height = 260});
    frame.Entrance = Engine::Entrance::Fade;
    hud.StationaryMovementJoystickObj = frame;
    hud.StationaryMovementJoystick =
        Ui::Add<Engine::VirtualStick>(frame, "StationaryMovementJoystick", {.Anchor = Anchor::Fill});
    hud.StationaryMovementHighlighterReference = Halo(frame, "StationaryMovementHighlighterReference", 188);
}

void BuildDashButton(HudPanel& hud, Node& parent) {
    // The button is larger than its face, for a thumb that is in a hurry.
    auto& frame = Ui::Stack(parent, "DashButtonObj",
                            {.Anchor = Anchor::BottomRight, .Offset = {-45, -29}, .Width = 190, .Height = 190});
    frame.Entrance = Engine::Entrance::Fade;
    hud.DashButtonObj = frame;

    // Fills the whole 190 of the frame, while the face is 132, so there are 29 to spare on each
    // side.
    auto& button = Ui::Add<Engine::Button>(frame, "DashButton", {.Anchor = Anchor::Fill});
    hud.DashButton = button;
    hud.DashKey = button.GetNode().Add<Engine::KeyShortcut>(Engine::Key::Space);

    // The cooldown disc and text are attached to the button and not to this face, so they can be
    // changed apart from it.
    hud.DashCanvasGroup = Ui::Box(button, "DashCanvasGroup", DashSkin, Centred(132));
    Ui::Icon(*hud.DashCanvasGroup, "Icon", Chevrons, 76, {.Anchor = Anchor::Centre}).Tint = Palette::Paper;

    // Added after the face, and 6 smaller, which leaves a rim of 3 all round.
    hud.DashCooldownImage = Ui::Icon(button, "DashCooldownImage", Disc, 126, {.Anchor = Anchor::Centre});
    hud.DashCooldownImage->Tint = Palette::Ink.WithAlpha(0.6f);
    hud.DashCooldownImage->Fill = Engine::Image::FillMethod::Radial;
    // Starts with nothing covered; 0.25 would shade a quarter of the disc.
    hud.DashCooldownImage->FillAmount = 0.0f;
    hud.DashCooldownText = Ui::Value(button, "DashCooldownText", {}, Theme::Hud.Sized(30), {.Anchor = Anchor::Centre});
    // The same size and centre as the face, so the halo fits it and not the larger button.
    hud.DashHighlighterReference = Halo(frame, "DashHighlighterReference", 132);
}

} // namespace

HudPanel HudPanel::Build(Node& parent) {
    HudPanel hud;
    BuildPlayerInfo(hud, parent);
    BuildStick(hud, parent);
    BuildDashButton(hud, parent);
    // Has to follow the three builders, since these references are empty until then.
    for (const auto& part : {hud.PlayerInfoContainer, hud.StationaryMovementJoystickObj, hud.DashButtonObj})
        part->SetShown(false);
    return hud;
}

} // namespace MyScript
