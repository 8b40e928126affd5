#pragma once

#include "engine/levels/CellGrid.h"
#include "game/config/Forward.h"

/// The frame that every room shares: its tile layers under "Tilemaps", and beside that the containers in which the
/// room finds its parts by name.
namespace MyScript::DungeonTilemapLayersHandler {

/// Adds the empty layers and containers to a room's root, and returns the layers' parent.
Node& InitializeTilemaps(Node& room);

/// For when the tiles are laid: gives the solid layers and the floor their colliders, and puts the layers that have no
/// tile in these cells to sleep.
void FinishTilemaps(Node& tilemaps, const Engine::CellRect& cells);

} // namespace MyScript::DungeonTilemapLayersHandler
