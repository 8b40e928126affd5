#pragma once

#include "engine/levels/CellGrid.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Fog in the colour `Tint` over cells of the world, whatever its node's transform. Each cell is covered at least as
/// thickly as its density says, from 0 to 1, and the fog thins out over the clearer cells beside it.
class FogSheet final : public Renderer {
public:
    explicit FogSheet(int sortingLayer = 0, int sortingOrder = 0) : Renderer(sortingLayer, sortingOrder) {}

    /// Several sheets may show the same fog, each to its own camera.
    std::shared_ptr<const CellGrid<float>> Density;

private:
    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;

    void DrawThinCell(Painter& painter, const View& view, Vec2i cell) const;
};

} // namespace Engine
