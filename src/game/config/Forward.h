#pragma once

#include "engine/base/FlatMap.h"
#include "engine/base/Interned.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "game/config/CharacterStatTable.h"
#include "game/config/Vocabulary.h"

namespace Engine {
class ConfigReader;
class GeneratedLevel;
class Node;
class RoomInstance;
} // namespace Engine

namespace MyScript {

// The few engine names that nearly every line of the game uses.
using Engine::FlatMap;
using Engine::Node;
using Engine::Ref;
using Engine::Sprite;
using Engine::Symbol;
using Engine::Vec2;

// What earlier areas name of later ones.
class DungeonRoomManager;
class Enemy;
class IDamageable;
class IInteractable;
class InteractableChest;
class InteractableNPC;
class InventoryItem;
class ItemStats;
class Player;
class ShopItem;
struct DamageStats;
struct ItemBaseStatsSo;

using CurrencyAmounts = FlatMap<CurrencyType, float>;

} // namespace MyScript
