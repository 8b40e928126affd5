#pragma once

#include "game/config/dungeon/DungeonFloorDataSo.h"

namespace MyScript::DungeonRoomTemplateInitializer {

/// Turns a placed text map into a room of the floor's theme: tiles, colliders, furniture, fog and its manager.
void Initialize(Engine::RoomInstance& room, const DungeonTheme& theme);

} // namespace MyScript::DungeonRoomTemplateInitializer
