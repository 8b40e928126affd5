#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// One outlined line in the colour `Tint`, centred on its node: a damage number, a name over a door. It grows with
/// the node's scale, but is never turned or mirrored. The text is drawn literally.
class WorldText final : public Renderer {
public:
    explicit WorldText(int sortingLayer = 0, int sortingOrder = 0) : Renderer(sortingLayer, sortingOrder) {}

    std::string Text;

    /// Stands before the text, in its own colours.
    Sprite Icon;

    /// In the node's units.
    float FontSize = 0.42f;

    /// A share of the font size.
    float OutlineWidth = 0.12f;
    Color OutlineColor = Palette::Ink;

private:
    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;

    float WorldFontSize() const;
    float WidthInFontSizes() const;
};

} // namespace Engine
