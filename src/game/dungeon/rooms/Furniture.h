#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/config/Forward.h"

/// The ways in which a room's fittings are drawn. Each adds a child, and returns its sprite.
namespace MyScript::Furniture {

/// Lies on the floor, above its decals and under the walls' shadows.
Engine::SpriteRenderer& AddFlat(Node& parent, std::string name, Sprite sprite, Vec2 position = {});

/// Has its foot at the position, and is sorted with the characters.
Engine::SpriteRenderer& AddStanding(Node& parent, std::string name, Sprite sprite, Vec2 position = {});

/// A pool of light, on a child named "Glow".
Engine::SpriteRenderer& AddGlow(Node& parent, float size, Engine::Color color, Vec2 position = {});

} // namespace MyScript::Furniture
