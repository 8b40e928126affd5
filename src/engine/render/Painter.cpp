/*
 * Turns images, radial images, quads and text into coloured, textured corners in a shared batch.
 * Most paths ask the atlas for a region at the size shown, set the blend, add corners and then
 * join them, and the join has to follow its own corners. Positions within a drawing are shares
 * from 0 to 1, used both to place a corner and to look up its texture, so cropping never stretches
 * a picture.
 */
#include "engine/render/Painter.h"

#include "engine/base/Strings.h"
#include "engine/render/Art.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"

namespace Engine {
namespace {

constexpr Rect Whole{{0.0f, 0.0f}, {1.0f, 1.0f}};

Affine Onto(const Rect& box) {
    return {{box.Width(), 0.0f}, {0.0f, box.Height()}, box.Min};
}

/// Where a clock's hand meets the edge of the unit square.
Vec2 ClockPoint(float degrees) {
    const Vec2 hand = Vec2::FromAngle(degrees - 90.0f);
    // Dividing by the longer component pushes the hand out to the square's edge: at 45 degrees it
    // ends at the corner (1, 0), not on a circle.
    return Whole.Centre() + hand * (0.5f / std::max(std::abs(hand.X), std::abs(hand.Y)));
}

} // namespace

// `_outer` is read through `_batch`, so `_batch` must stay declared first.
Painter::Clip::Clip(Painter& painter, const Rect& area) : _batch(painter._batch), _outer(_batch.Clip()) {
    _batch.SetClip(_outer.Intersection(area));
}

Painter::Clip::~Clip() {
    // Puts back the clip found at construction, so nested clips must end in the reverse order of
    // their start, as scopes make them.
    _batch.SetClip(_outer);
}

Rect Painter::Visible() const {
    return _batch.Clip();
}

void Painter::Image(Sprite sprite, const Rect& box, const ImageStyle& style) {
    Image(sprite, Onto(box), style);
}

void Painter::Image(Sprite sprite, const Affine& placement, const ImageStyle& style) {
    // The margin of a tenth keeps a drawing that lies just off the visible area, as its rim may
    // still reach in.
    if (style.Tint.A <= 0.0f || !Visible().Overlaps(placement.Bounds(Whole.Grown(0.1f)))) return;
    const Vec2 size{placement.AxisX.Length(), placement.AxisY.Length()};
    const auto layer = [&](Atlas::Variant variant, Color color) {
        if (color.A <= 0.0f) return;
        const AtlasRegion region = _atlas.Drawing(sprite, size * style.Detail, variant);
        // A rim lies partly outside the unit square, so a whole drawing shows the region's full
        // extent. A partial one is cut at `Part`, rim included.
        const bool reachesOut = variant == Atlas::Variant::Outline && style.Part == Whole;
        Region(region, placement, reachesOut ? region.Extent : style.Part, color, style.Blend);
    };
    // The order matters: the rim lies beneath the drawing and the flash covers it. Both fade with
    // the tint.
    layer(Atlas::Variant::Outline, style.Outline.Faded(style.Tint.A));
    layer(Atlas::Variant::Plain, style.Tint);
    layer(Atlas::Variant::Silhouette, style.Flash.Faded(style.Tint.A));
}

void Painter::RadialImage(Sprite sprite, const Rect& box, float amount, Color tint) {
    const AtlasRegion region = _atlas.Drawing(sprite, box.Size());
    if (region.Extent.IsEmpty()) return;

    _batch.SetBlend(Blend::Normal);
    const auto add = [&](Vec2 point) { _batch.Add(Onto(box).Point(point), _batch.Pack(tint), region.UvAt(point)); };
    const float sweep = 360.0f * Clamp01(std::abs(amount));
    add(Whole.Centre());
    // The fan needs a point at each corner of the square, or its edge would cut across them.
    // Angles past the sweep collapse onto its end: an amount of 0.25 gives 0, 45 and then 90 four
    // times, which adds only empty triangles.
    for (const float degrees : {0.0f, 45.0f, 135.0f, 225.0f, 315.0f, 360.0f})
        add(ClockPoint(std::copysign(std::min(degrees, sweep), amount)));
    _batch.JoinAsFan();
}

void Painter::Quad(Sprite sprite, std::span<const Corner, 4> corners, Blend blend) {
    // The sides' lengths over the share of the drawing along them tell how large the whole drawing is shown.
    const auto wholeLength = [&](const Corner& from, const Corner& to) {
        // 30 pixels that span 0.3 of the drawing mean that the whole is 100 pixels long. The lower
        // limit avoids dividing by zero when two corners share a `Uv`.
        return Distance(from.Position, to.Position) / std::max(Distance(from.Uv, to.Uv), 1e-4f);
    };
    // Both ends of the texture range are the same white point, so without a sprite each corner
    // shows its plain tint.
    AtlasRegion region{Whole, {_atlas.White(), _atlas.White()}};
    if (sprite)
        region = _atlas.Drawing(sprite, {wholeLength(corners[0], corners[1]), wholeLength(corners[1], corners[2])});
    if (region.Extent.IsEmpty()) return;

    _batch.SetBlend(blend);
    for (const Corner& corner : corners) _batch.Add(corner.Position, _batch.Pack(corner.Tint), region.UvAt(corner.Uv));
    _batch.JoinAsFan();
}

void Painter::Glyph(char32_t character, Vec2 pen, float size, Color color, float grow) {
    if (character == U' ' || color.A <= 0.0f || size < 1.0f || !Visible().Grown(2.0f * size).Contains(pen)) return;
    const AtlasRegion region = _atlas.Glyph(character, size, grow);
    Region(region, {{size, 0.0f}, {0.0f, size}, pen}, region.Extent, color, Blend::Normal);
}

void Painter::Text(std::string_view text, Vec2 pen, const TextStyle& style) {
    // Outlines go first for the whole line, or one glyph's outline would cover the fill of the
    // glyph before it.
    if (style.OutlineWidth > 0.0f) Glyphs(text, pen, style.Size, style.Outline, style.OutlineWidth);
    Glyphs(text, pen, style.Size, style.Fill, 0.0f);
}

void Painter::Glyphs(std::string_view text, Vec2 pen, float size, Color color, float grow) {
    for (char32_t previous = 0; !text.empty();) {
        const char32_t character = PopCharacter(text);
        // Kerning and advance ignore `grow`, so the outline and fill passes line up. A space draws
        // nothing but still moves the pen.
        pen.X += Font::Kerning(previous, character) * size;
        Glyph(character, pen, size, color, grow);
        pen.X += Font::Advance(character) * size;
        previous = character;
    }
}

void Painter::Region(const AtlasRegion& region, const Affine& placement, const Rect& part, Color tint, Blend blend) {
    const Rect shown = region.Extent.Intersection(part);
    if (shown.IsEmpty()) return;
    _batch.SetBlend(blend);
    const Rgba color = _batch.Pack(tint);
    for (const Vec2 corner : shown.Corners()) _batch.Add(placement.Point(corner), color, region.UvAt(corner));
    _batch.JoinAsFan();
}

} // namespace Engine
