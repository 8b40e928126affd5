/*
 * Hangs a square sprite under its owner, on the layer that MinimapBehavior searches when the large
 * map is tapped.
 */
#include "game/core/minimap/MinimapIcon.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"

namespace MyScript {

Node& AddMinimapIcon(Node& owner, Sprite icon, float size, int sortingOrder) {
    Node& node = owner.AddChild("Minimap Icon");
    node.Layer = Layers::MinimapIcon;
    node.Add<Engine::SpriteRenderer>(icon, SortingLayers::Effect, sortingOrder).Size = Vec2{size, size};
    return node;
}

} // namespace MyScript
