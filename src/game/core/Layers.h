#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// What a node is, to physics and to the cameras.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Player = 1;
inline constexpr int Enemy = 2;
inline constexpr int Interactable = 3;

/// The hero's shots, beams and blades.
inline constexpr int PlayerProjectile = 4;
inline constexpr int EnemyProjectile = 5;
inline constexpr int Obstacle = 6;

/// Triggers that only the hero sets off: floors, doorways, traps and coins.
inline constexpr int Floor = 7;

/// Seen by the minimap's camera alone.
inline constexpr int Minimap = 8;
inline constexpr int MinimapIcon = 9;
} // namespace Layers

namespace Tags {
inline const Symbol Default{"Default"};
inline const Symbol Player{"Player"};
inline const Symbol Enemy{"Enemy"};
inline const Symbol World{"World"};
} // namespace Tags

/// The order in which the world is drawn, back to front.
namespace SortingLayers {
inline constexpr int Hole = 0;
inline constexpr int Floor = 1;
inline constexpr int BackWall = 2;

/// What lies on the ground: shadows, scorch marks and telegraphs.
inline constexpr int Default = 3;

/// Everything that stands, sorted by y.
inline constexpr int Dynamic = 4;
inline constexpr int FrontWall = 5;
inline constexpr int Light = 6;
inline constexpr int Effect = 7;

/// Above the hero's own effects, so that danger is never hidden.
inline constexpr int EnemyEffect = 8;
inline constexpr int Fog = 9;

/// Health bars and floating numbers.
inline constexpr int Overlay = 10;
} // namespace SortingLayers

} // namespace MyScript
