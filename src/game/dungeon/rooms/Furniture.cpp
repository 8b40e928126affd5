/*
 * Adds sprites as child nodes in three styles that differ in sorting layer, pivot and blending.
 * The renderer is handed back so that a caller can override a default afterwards, as the saw does
 * to sort its disc with the characters.
 */
#include "game/dungeon/rooms/Furniture.h"

#include "game/core/Layers.h"

namespace MyScript::Furniture {
namespace {

const Sprite LightPool{"effects/Light"};

} // namespace

Engine::SpriteRenderer& AddFlat(Node& parent, std::string name, Sprite sprite, Vec2 position) {
    return parent.AddChild(std::move(name), position).Add<Engine::SpriteRenderer>(sprite, SortingLayers::Floor, 2);
}

Engine::SpriteRenderer& AddStanding(Node& parent, std::string name, Sprite sprite, Vec2 position) {
    auto& drawing =
        parent.AddChild(std::move(name), position).Add<Engine::SpriteRenderer>(sprite, SortingLayers::Dynamic);
    drawing.Pivot = Engine::Pivots::Bottom;
    return drawing;
}

Engine::SpriteRenderer& AddGlow(Node& parent, float size, Engine::Color color, Vec2 position) {
    auto& light = parent.AddChild("Glow", position).Add<Engine::SpriteRenderer>(LightPool, SortingLayers::Light);
    light.Size = Vec2{size, size};
    light.Tint = color;
    // Additive light only brightens what it covers, and overlapping pools add up.
    light.Blend = Engine::Blend::Additive;
    return light;
}

} // namespace MyScript::Furniture
