#pragma once

#include "engine/ui/Controls.h"

/// The one look of the game's screens. `Ui.h` builds widgets that wear it.
namespace Engine::Theme {

/// The least that a thumb can hit.
inline constexpr float TouchSize = 64.0f;

inline constexpr LabelStyle Title{.Size = 44, .Align = Align::Centre, .Outline = 4, .Wraps = false};
inline constexpr LabelStyle Heading{.Size = 28, .Align = Align::Centre};
inline constexpr LabelStyle Body{.Size = 22};
inline constexpr LabelStyle Caption{.Size = 20, .Color = Palette::Muted};
inline constexpr LabelStyle Number{.Size = 22, .Align = Align::End, .Wraps = false};
inline constexpr LabelStyle Hud{.Size = 22, .Align = Align::Centre, .Outline = 3, .Wraps = false};

inline constexpr Skin Panel{.Fill = Palette::Panel, .Radius = 20, .OutlineWidth = 3, .EdgeWidth = 3, .Shadow = 6};
inline constexpr Skin Card{.Fill = Color::Hex(0x443965), .Radius = 14, .OutlineWidth = 3};
inline constexpr Skin Well{.Fill = Palette::Night, .Radius = 12};
inline constexpr Skin Groove{.Fill = Color::Hex(0x221b35), .Radius = Skin::Round, .OutlineWidth = 3};

/// See-through, behind what the HUD shows over the world.
inline constexpr Skin Plate{.Fill = Palette::Ink.WithAlpha(0.72f), .Radius = 14};
inline constexpr Skin Backdrop{.Fill = Color::Hex(0x120d1c, 0.72f)};

/// One ember button on a screen marks the way forward.
inline constexpr ButtonLook Ember{Palette::Ember, Color::Hex(0xc4601f), Palette::Ink};
inline constexpr ButtonLook Secondary{Color::Hex(0x62538f), Color::Hex(0x41365f), Palette::Paper};
inline constexpr ButtonLook Danger{Color::Hex(0xd8433f), Color::Hex(0x942a30), Palette::Paper};
inline constexpr ButtonLook Positive{Palette::Green, Color::Hex(0x3f9a48), Palette::Ink};
inline constexpr ButtonLook Golden{Palette::Gold, Color::Hex(0xc9982f), Palette::Ink};
inline constexpr ButtonLook Disabled{Color::Hex(0x453d5a), Color::Hex(0x342d47), Color::Hex(0x948aad)};

} // namespace Engine::Theme

/// The drawings in art/ui. The plain signs are white, and take a button's content colour or an image's tint.
namespace Engine::Icons {

inline const Sprite Close{"ui/Close"}, Menu{"ui/Menu"}, Check{"ui/Check"}, Plus{"ui/Plus"}, Minus{"ui/Minus"},
    ArrowLeft{"ui/ArrowLeft"}, ArrowRight{"ui/ArrowRight"}, ArrowUp{"ui/ArrowUp"}, ArrowDown{"ui/ArrowDown"},
    Reroll{"ui/Reroll"}, Info{"ui/Info"}, Play{"ui/Play"}, Move{"ui/Move"}, Upload{"ui/Upload"},
    Download{"ui/Download"}, Edit{"ui/Edit"};

// These have colours of their own.
inline const Sprite Settings{"ui/Settings"}, Bag{"ui/Bag"}, Quest{"ui/Quest"}, Trophy{"ui/Trophy"}, Lock{"ui/Lock"},
    Unlock{"ui/Unlock"}, Dash{"ui/Dash"}, Map{"ui/Map"}, Heart{"ui/Heart"}, Weight{"ui/Weight"}, Star{"ui/Star"},
    Crown{"ui/Crown"}, Cloud{"ui/Cloud"}, Trash{"ui/Trash"}, Advert{"ui/Advert"}, Stats{"ui/Stats"}, Cards{"ui/Cards"},
    Sound{"ui/Sound"}, Mute{"ui/Mute"}, Music{"ui/Music"}, Globe{"ui/Globe"}, Chat{"ui/Chat"}, Home{"ui/Home"},
    Clock{"ui/Clock"}, Skull{"ui/Skull"}, Swords{"ui/Swords"}, Shield{"ui/Shield"}, Gift{"ui/Gift"},
    Podium{"ui/Podium"}, Book{"ui/Book"}, Upgrade{"ui/Upgrade"}, Warning{"ui/Warning"};

/// Whether a sprite is one of the plain signs.
bool IsPlain(Sprite sprite);

} // namespace Engine::Icons
