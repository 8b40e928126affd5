#include "engine/render/WorldText.h"

#include "engine/render/Font.h"

namespace Engine {
namespace {

// In font sizes.
constexpr float IconSize = 1.15f;
constexpr float IconAdvance = 1.25f;

} // namespace

float WorldText::WorldFontSize() const {
    return FontSize * GetNode().World().AxisY.Length();
}

float WorldText::WidthInFontSizes() const {
    return Font::Width(Text) + (Icon ? IconAdvance : 0.0f);
}

Rect WorldText::Bounds() const {
    const float size = WorldFontSize();
    return Rect::Around(Placement().Origin, {WidthInFontSizes() * size, 0.0f}).Grown(size);
}

void WorldText::Draw(Painter& painter, const View& view) const {
    const float size = WorldFontSize() * view.PixelsPerUnit;
    Vec2 left = view.ToScreen(Placement().Origin) - Vec2{WidthInFontSizes() * size / 2.0f, 0.0f};
    if (Icon) {
        const Rect box = Rect::Around(left + Vec2{IconSize * size / 2.0f, 0.0f}, Vec2{IconSize, IconSize} * size);
        painter.Image(Icon, box, {.Tint = Palette::White.WithAlpha(Tint.A)});
        left.X += IconAdvance * size;
    }

    // The outline lies under the letters too, so it fades ahead of them, or they would darken as they go.
    const Color outline = OutlineColor.Faded(Tint.A * Tint.A);
    painter.Text(Text, left + Vec2{0.0f, Font::CapHeight * size / 2.0f},
                 {.Size = size, .Fill = Tint, .Outline = outline, .OutlineWidth = OutlineWidth * size});
}

} // namespace Engine
