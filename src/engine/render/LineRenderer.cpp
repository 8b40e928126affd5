/*
 * Draws a line as one two-point stroke, or, given a texture and a positive repeat length, as a row
 * of textured quads that scrolls with time. Both ways blend the colours from start to end and
 * multiply them by `Tint`.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Time.h"

namespace Engine {

Rect LineRenderer::Bounds() const {
    return Rect{Start, Start}.Including(End).Grown(Width);
}

void LineRenderer::Draw(Painter& painter, const View& view) const {
    if (Texture && TextureLength > 0.0f) return DrawTextured(painter, view);
    const float width = Width * view.PixelsPerUnit;
    painter.Stroke(std::array{StrokePoint{view.ToScreen(Start), width, StartColor * Tint},
                              StrokePoint{view.ToScreen(End), width, EndColor * Tint}},
                   Blend);
}

void LineRenderer::DrawTextured(Painter& painter, const View& view) const {
    const float repeats = Distance(Start, End) / TextureLength;
    // A line without length has no direction, and `corner` would divide by zero.
    if (repeats <= 0.0f) return;
    const Vec2 across = Direction(Start, End).Perpendicular() * Width;
    const double travelled = Time::Now() * ScrollSpeed / TextureLength;
    // Taking the floor keeps the phase from 0 to 1 for backward scrolling too: -0.25 becomes 0.75.
    const auto phase = static_cast<float>(travelled - std::floor(travelled));

    // A texture in the atlas cannot wrap, so each repeat is a quad of its own.
    for (int repeat = -1; repeat < CeilToInt(repeats); ++repeat) {
        // Positions count in repeats. With 2.5 repeats and a phase of 0.3, the quads cover 0 to
        // 0.3, 0.3 to 1.3, 1.3 to 2.3 and 2.3 to 2.5, and the first shows its texture from 0.7 on.
        const float origin = static_cast<float>(repeat) + phase;
        const float from = std::max(origin, 0.0f);
        const float to = std::min(static_cast<float>(repeat + 1) + phase, repeats);
        // Also drops repeats wholly off the line, where `to` is not beyond `from`.
        if (to - from < 1e-3f) continue;
        const auto corner = [&](float along, float v) {
            const float t = along / repeats;
            return Corner{view.ToScreen(Lerp(Start, End, t) + across * (0.5f - v)),
                          Lerp(StartColor, EndColor, t) * Tint,
                          {along - origin, v}};
        };
        painter.Quad(Texture, std::array{corner(from, 0), corner(to, 0), corner(to, 1), corner(from, 1)}, Blend);
    }
}

} // namespace Engine
