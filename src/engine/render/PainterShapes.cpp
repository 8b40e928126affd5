#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

/// An edge is smoothed by fading from this far inside it to this far outside.
constexpr float Feather = 0.5f;

/// The edge of a rounded rectangle, and the lines that run along inside it.
class Contour {
public:
    Contour(const Rect& box, float radius, float degrees)
        : _placement(Affine::From(box.Centre(), degrees, {1.0f, 1.0f})),
          _half(box.Size() / 2.0f),
          _radius(std::clamp(radius, 0.0f, Thickness())) {}

    /// From the edge to the middle.
    float Thickness() const { return std::min(_half.X, _half.Y); }

    /// Goes once around, giving each step a function from an inset to the point that far in from the edge.
    template <class Visit>
    void Walk(Visit visit) const {
        // Enough that no chord strays a sixth of a pixel from its arc.
        const int steps = std::clamp(CeilToInt(1.4f * std::sqrt(_radius)), 1, 64);
        const Affine turn = Affine::From({}, 90.0f / static_cast<float>(steps), {1.0f, 1.0f});
        const auto visitAt = [&](Vec2 corner, Vec2 outwards) {
            visit([&](float inset) { return PointAt(corner, outwards, inset); });
        };

        Vec2 corner{1.0f, 1.0f};
        Vec2 side{1.0f, 0.0f};
        for (int quarter = 0; quarter < 4; ++quarter) {
            Vec2 outwards = side;
            for (int step = 0; step <= steps; ++step, outwards = turn.Vector(outwards)) visitAt(corner, outwards);
            corner = corner.Perpendicular();
            side = side.Perpendicular();
        }
        visitAt(corner, side);
    }

private:
    Vec2 PointAt(Vec2 corner, Vec2 outwards, float inset) const {
        inset = std::min(inset, Thickness());
        const float centreInset = std::max(_radius, inset);
        return _placement.Point(corner * (_half - Vec2{centreInset, centreInset}) + outwards * (centreInset - inset));
    }

    Affine _placement;
    Vec2 _half;
    float _radius;
};

void DrawInside(Batch& batch, Vec2 white, const Contour& contour, float inset, Color color) {
    const Rgba solid = batch.Pack(color);
    const Rgba clear = batch.Pack(color.WithAlpha(0.0f));
    contour.Walk([&](auto at) { batch.Add(at(inset + Feather), solid, white); });
    batch.JoinAsFan();
    contour.Walk([&](auto at) {
        batch.Add(at(inset - Feather), clear, white);
        batch.Add(at(inset + Feather), solid, white);
    });
    batch.JoinAsGrid(2);
}

/// One row of a band between two smooth edges. A band thinner than a pixel is drawn a pixel wide, and fainter.
template <class PointAt>
void AddBandRow(Batch& batch, Vec2 white, float width, Color color, PointAt at) {
    const Rgba solid = batch.Pack(color.Faded(Clamp01(width)));
    const Rgba clear = batch.Pack(color.WithAlpha(0.0f));
    const float core = std::max(width / 2.0f - Feather, 0.0f);
    batch.Add(at(-core - 2.0f * Feather), clear, white);
    batch.Add(at(-core), solid, white);
    batch.Add(at(core), solid, white);
    batch.Add(at(core + 2.0f * Feather), clear, white);
}
constexpr int BandColumns = 4;

/// Across a ribbon at one of its points. It is longer in a bend, so that the ribbon keeps its width there.
Vec2 Mitre(std::span<const StrokePoint> points, std::size_t index) {
    const Vec2 here = points[index].Position;
    const Vec2 in = index > 0 ? Direction(points[index - 1].Position, here) : Vec2{};
    const Vec2 out = index + 1 < points.size() ? Direction(here, points[index + 1].Position) : Vec2{};
    const Vec2 along = (in + out).Normalized();
    return along.Perpendicular() / std::max({Dot(along, in), Dot(along, out), 0.5f});
}

} // namespace

void Painter::Fill(const Rect& box, Color color) {
    Gradient(box, color, color);
}

void Painter::Gradient(const Rect& box, Color top, Color bottom) {
    if (top.A <= 0.0f && bottom.A <= 0.0f) return;
    const auto at = box.Corners();
    Quad({}, std::array<Corner, 4>{{{at[0], top}, {at[1], top}, {at[2], bottom}, {at[3], bottom}}});
}

void Painter::RoundedRect(const Rect& box, float radius, const ShapeStyle& style) {
    if (Visible().Overlaps(box.Grown(Feather))) RoundedRect(box, radius, 0.0f, style);
}

void Painter::RoundedRect(const Rect& box, float radius, float degrees, const ShapeStyle& style) {
    if (box.IsEmpty()) return;
    const Contour contour(box, radius, degrees);
    const float border = style.Border.A > 0.0f ? std::min(style.BorderWidth, contour.Thickness()) : 0.0f;
    _batch.SetBlend(style.Blend);

    // The fill stops under a solid border, or its colour would show in the smoothed edge.
    const float inset = style.Border.A >= 1.0f ? border / 2.0f : 0.0f;
    if (style.Fill.A > 0.0f) DrawInside(_batch, _atlas.White(), contour, inset, style.Fill);
    if (border <= 0.0f) return;
    contour.Walk([&](auto at) {
        AddBandRow(_batch, _atlas.White(), border, style.Border,
                   [&](float across) { return at(border / 2.0f + across); });
    });
    _batch.JoinAsGrid(BandColumns);
}

void Painter::Disc(Vec2 centre, float radius, Color color) {
    RoundedRect(Rect{centre, centre}.Grown(radius), radius, {.Fill = color});
}

void Painter::Stroke(std::span<const StrokePoint> points, Blend blend) {
    if (points.size() < 2) return;
    const auto addRow = [&](std::size_t index, float ahead, float opacity) {
        const StrokePoint& point = points[index];
        const Vec2 mitre = Mitre(points, index);
        const Vec2 middle = point.Position - mitre.Perpendicular() * ahead;
        AddBandRow(_batch, _atlas.White(), point.Width, point.Tint.Faded(opacity),
                   [&](float across) { return middle + mitre * across; });
    };

    _batch.SetBlend(blend);
    addRow(0, -2.0f * Feather, 0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) addRow(i, 0.0f, 1.0f);
    addRow(points.size() - 1, 2.0f * Feather, 0.0f);
    _batch.JoinAsGrid(BandColumns);
}

} // namespace Engine
