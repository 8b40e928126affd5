#include "engine/render/Trail.h"

#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float ShortestSegment = 0.03f;

/// A fast swing leaves only a few points, so the ribbon curves between them in steps of about this length.
constexpr float CurveStep = 0.12f;
constexpr int MostCurveSteps = 8;

} // namespace

void Trail::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void Trail::LateUpdate() {
    if (IsEmitting && !_wasEmitting) Clear();
    _wasEmitting = IsEmitting;

    // The newest of the expired points stays, for the ribbon's end to slide away from.
    const double expiry = Time::Now() - Lifetime;
    while (_points.size() > 1 && _points[1].Born <= expiry) _points.erase(_points.begin());
    if (!IsEmitting) return;

    const Vec2 position = Placement().Origin;
    if (_points.empty() || Distance(_points.back().Position, position) >= ShortestSegment) {
        _points.push_back({position, Time::Now()});
    } else if (_points.size() == 1) {
        _points.back().Born = Time::Now();
    }
}

Rect Trail::Bounds() const {
    const Vec2 head = GetNode().Position();
    Rect bounds{head, head};
    for (const Point& point : _points) bounds = bounds.Including(point.Position);
    return bounds.Grown(std::max(Width, EndWidth));
}

Vec2 Trail::CurveAt(std::size_t segment, float t) const {
    const Vec2 from = _points[segment].Position;
    const Vec2 to = _points[segment + 1].Position;
    const Vec2 before = segment > 0 ? _points[segment - 1].Position : from;
    const Vec2 after = segment + 2 < _points.size() ? _points[segment + 2].Position : to;

    // Handles as long as a third of their own segment never overshoot, however uneven the speed was.
    const float reach = Distance(from, to) / 3.0f;
    const Vec2 leaving = from + Direction(before, to) * reach;
    const Vec2 arriving = to - Direction(from, after) * reach;
    const float u = 1.0f - t;
    return from * (u * u * u) + leaving * (3.0f * u * u * t) + arriving * (3.0f * u * t * t) + to * (t * t * t);
}

void Trail::Draw(Painter& painter, const View& view) const {
    if (_points.size() < 2) return;
    static std::vector<StrokePoint> ribbon;
    ribbon.clear();

    // A young ribbon tapers over the length that it has so far.
    const double tail = std::max(Time::Now() - Lifetime, _points.front().Born);
    const auto add = [&](std::size_t segment, float t) {
        const double born = std::lerp(_points[segment].Born, _points[segment + 1].Born, double{t});
        const float youth = InverseLerp(0.0f, static_cast<float>(Time::Now() - tail), static_cast<float>(born - tail));
        ribbon.push_back({view.ToScreen(CurveAt(segment, t)), Lerp(EndWidth, Width, youth) * view.PixelsPerUnit,
                          Tint.Faded(Lerp(EndAlpha, 1.0f, youth))});
    };

    for (std::size_t segment = 0; segment + 1 < _points.size(); ++segment) {
        const Point& from = _points[segment];
        const Point& to = _points[segment + 1];
        const float start =
            InverseLerp(0.0f, static_cast<float>(to.Born - from.Born), static_cast<float>(tail - from.Born));
        const int steps = std::clamp(CeilToInt(Distance(from.Position, to.Position) / CurveStep), 1, MostCurveSteps);
        for (int step = 0; step < steps; ++step)
            add(segment, Lerp(start, 1.0f, static_cast<float>(step) / static_cast<float>(steps)));
    }
    add(_points.size() - 2, 1.0f);
    painter.Stroke(ribbon, Blend);
}

} // namespace Engine
