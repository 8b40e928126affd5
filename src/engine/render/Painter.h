#pragma once

#include <span>
#include <string_view>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Interned.h"
#include "engine/base/Rect.h"

namespace Engine {

class Atlas;
class Batch;
struct AtlasRegion;

/// Additive drawing only ever brightens, as light does.
enum class Blend { Normal, Additive };

struct ImageStyle {
    Color Tint;
    enum Blend Blend = Blend::Normal;

    /// Covers the drawing's solid parts with this colour, as strongly as its alpha says.
    Color Flash = Palette::Clear;

    /// A rim around the drawing's solid parts.
    Color Outline = Palette::Clear;

    /// The share of the drawing to show, from its top left corner. It stays where it is in the whole, as a bar's fill.
    Rect Part{{0.0f, 0.0f}, {1.0f, 1.0f}};

    /// The share of the shown size that the drawing is rasterised at. A soft one, all gradients like a glow, looks the
    /// same from a quarter, and takes a sixteenth of the time and room.
    float Detail = 1.0f;
};

struct ShapeStyle {
    Color Fill = Palette::Clear;

    /// The border lies inside the shape's edge, over the fill.
    Color Border = Palette::Clear;
    float BorderWidth = 0.0f;
    enum Blend Blend = Blend::Normal;
};

struct TextStyle {
    float Size = 24.0f;
    Color Fill = Palette::Paper;
    Color Outline = Palette::Ink;
    float OutlineWidth = 0.0f;
};

/// A corner of a quad. `Uv` runs from (0, 0) at the drawing's top left to (1, 1).
struct Corner {
    Vec2 Position;
    Color Tint;
    Vec2 Uv;
};

struct StrokePoint {
    Vec2 Position;
    float Width = 1.0f;
    Color Tint;
};

/// Draws in pixels from the screen's top left corner, later things over earlier ones. Nothing here, clipping and
/// additive glow included, costs a draw call of its own. Drawings and glyphs are sharp at any size, and shapes have
/// smooth edges.
///     painter.RoundedRect(box, 12.0f, {.Fill = Palette::Panel, .Border = Palette::Ink, .BorderWidth = 3.0f});
///     painter.Image(icon, box.Grown(-8.0f));
class Painter {
public:
    /// While one lives, only what lies inside its rectangle, and inside those around it, is drawn.
    class [[nodiscard]] Clip {
    public:
        Clip(Painter& painter, const Rect& area);
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        Batch& _batch;
        Rect _outer;
    };

    Painter(Batch& batch, Atlas& atlas) : _batch(batch), _atlas(atlas) {}

    /// The screen, or as much of it as the clips leave.
    Rect Visible() const;

    // Drawings. "None" draws nothing.

    void Image(Sprite sprite, const Rect& box, const ImageStyle& style = {});

    /// `placement` takes the drawing's top left corner (0, 0) and bottom right corner (1, 1) to the screen.
    void Image(Sprite sprite, const Affine& placement, const ImageStyle& style = {});

    /// The share `amount` of the drawing, swept clockwise from twelve o'clock, or anticlockwise when negative.
    void RadialImage(Sprite sprite, const Rect& box, float amount, Color tint = {});

    /// Four corners clockwise from the drawing's top left, with hard edges. With no sprite they are plain colour.
    void Quad(Sprite sprite, std::span<const Corner, 4> corners, Blend blend = Blend::Normal);

    // Shapes

    /// With hard edges, so that neighbours join without a seam.
    void Fill(const Rect& box, Color color);
    void Gradient(const Rect& box, Color top, Color bottom);

    /// The radius is cut down to half the shorter side, so `Infinity` makes a pill.
    void RoundedRect(const Rect& box, float radius, const ShapeStyle& style);

    /// The same, turned by `degrees` clockwise about its centre.
    void RoundedRect(const Rect& box, float radius, float degrees, const ShapeStyle& style);
    void Disc(Vec2 centre, float radius, Color color);

    /// A ribbon through the points, whose width and colour change from each to the next.
    void Stroke(std::span<const StrokePoint> points, Blend blend = Blend::Normal);

    // Text. `pen` is on the baseline, and `Font` has the measures.

    /// With `grow`, the glyph is that many pixels fatter all round. An outlined text is all its glyphs grown, in the
    /// outline's colour, and then all of them plain.
    void Glyph(char32_t character, Vec2 pen, float size, Color color, float grow = 0.0f);

    /// One line of UTF-8.
    void Text(std::string_view text, Vec2 pen, const TextStyle& style);

private:
    void Region(const AtlasRegion& region, const Affine& placement, const Rect& part, Color tint, Blend blend);
    void Glyphs(std::string_view text, Vec2 pen, float size, Color color, float grow);

    Batch& _batch;
    Atlas& _atlas;
};

} // namespace Engine
