/*
 * Keeps a list of short-lived bolts, ages them each frame and draws each as a jagged stroke in
 * three passes. `Strike` adds a bolt with a random seed, and drawing works out the kinks afresh
 * from that seed and the bolt's age. So no points are stored, and painting twice at the same age
 * gives the same shape.
 */
#include "engine/render/Lightning.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float ShapesPerSecond = 20.0f;
constexpr float KinksPerUnit = 1.8f;
constexpr int MostSegments = 32;

} // namespace

Lightning::Lightning(int sortingLayer, int sortingOrder) : Renderer(sortingLayer, sortingOrder) {
    Tint = Palette::Blue;
}

void Lightning::Strike(Vec2 from, Vec2 to) {
    _bolts.push_back({from, to, Random::Cosmetic().Next()});
}

void Lightning::OnDisable() {
    Renderer::OnDisable();
    // Bolts left here would still be waiting at the next enable.
    _bolts.clear();
}

void Lightning::LateUpdate() {
    for (Bolt& bolt : _bolts) bolt.Age += Time::Delta();
    std::erase_if(_bolts, [this](const Bolt& bolt) { return bolt.Age >= Duration; });
}

Rect Lightning::Bounds() const {
    if (_bolts.empty()) return {};
    Rect bounds{_bolts.front().From, _bolts.front().From};
    for (const Bolt& bolt : _bolts) bounds = bounds.Including(bolt.From).Including(bolt.To);
    // The widest stroke reaches 2 widths to either side, and a mitre at most doubles that in a
    // bend.
    return bounds.Grown(Jaggedness + 4.0f * Width);
}

void Lightning::Draw(Painter& painter, const View& view) const {
    for (const Bolt& bolt : _bolts) DrawBolt(painter, view, bolt);
}

void Lightning::DrawBolt(Painter& painter, const View& view, const Bolt& bolt) const {
    // The seed steps on with age: at 0.12 seconds it is `Seed` + 2, which gives a new set of
    // kinks.
    Random shape(bolt.Seed + static_cast<std::uint64_t>(FloorToInt(bolt.Age * ShapesPerSecond)));
    // Two segments give at least one kink, and the upper limit keeps the points within `storage`.
    // A bolt of 5 units gets 9.
    const int segments = std::clamp(RoundToInt(Distance(bolt.From, bolt.To) * KinksPerUnit), 2, MostSegments);
    const Vec2 step = (bolt.To - bolt.From) / static_cast<float>(segments);
    const Vec2 across = step.Normalized().Perpendicular() * Jaggedness;

    std::array<StrokePoint, MostSegments + 1> storage;
    const std::span points = std::span(storage).first(static_cast<std::size_t>(segments) + 1);
    points.front().Position = view.ToScreen(bolt.From);
    points.back().Position = view.ToScreen(bolt.To);
    for (int i = 1; i < segments; ++i) {
        // Straying by at most a fifth of a step keeps the kinks in order along the bolt.
        const Vec2 along = step * (static_cast<float>(i) + shape.Range(-0.2f, 0.2f));
        const float aside = shape.Range(-0.2f, 1.0f) * (i % 2 == 0 ? 1.0f : -1.0f);
        points[i].Position = view.ToScreen(bolt.From + along + across * aside);
    }

    // Fades over the second half of the life: with a `Duration` of 0.25, age 0.1875 gives 0.5.
    const float strength = InverseLerp(Duration, Duration / 2.0f, bolt.Age);
    const auto stroke = [&](float widths, Color color, enum Blend blend) {
        for (StrokePoint& point : points)
            point = {point.Position, widths * Width * view.PixelsPerUnit, color.Faded(strength)};
        painter.Stroke(points, blend);
    };
    stroke(4.0f, Tint.Faded(0.14f), Blend::Additive);
    stroke(2.3f, Tint.Faded(0.5f), Blend::Normal);
    stroke(1.0f, Lerp(Tint, Palette::White, 0.85f).WithAlpha(Tint.A), Blend::Normal);
}

} // namespace Engine
