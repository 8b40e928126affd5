#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// The point of a drawing that sits on its node, from (0, 0) at the bottom left to (1, 1).
namespace Pivots {
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Bottom{0.5f, 0.0f};

/// Where characters and props stand.
inline constexpr Vec2 Feet{0.5f, 3.0f / 64.0f};
} // namespace Pivots

/// Draws a sprite at its node, one world unit to 64 units of its view box.
///     node.Add<SpriteRenderer>(knight, SortingLayers::Standing).Pivot = Pivots::Feet;
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Engine::Sprite sprite = {}, int sortingLayer = 0, int sortingOrder = 0)
        : Renderer(sortingLayer, sortingOrder), Sprite(sprite) {}

    Engine::Sprite Sprite;
    Vec2 Pivot = Pivots::Centre;

    /// In the node's units, in place of the natural size.
    std::optional<Vec2> Size;

    /// About the pivot.
    bool FlipX = false;
    bool FlipY = false;

    /// From 0 to 1: how far it has turned into a silhouette of `FlashColor`.
    float Flash = 0.0f;
    Color FlashColor = Palette::White;

    Color Outline = Palette::Clear;

    /// Multiplies `Tint`. It is the animator's, so that a clip and the game's own fades never undo each other.
    Color ClipTint;

private:
    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;

    /// From the left and bottom of the drawing to its right and top, which flipping swaps.
    Rect LocalBox() const;
};

} // namespace Engine
