/*
 * Turns a node's position into a view of the world and paints it in three layers: background,
 * queued world, vignette. Each late update moves the node towards its target, or jumps there after
 * a large step. Shaking is added only when a view is built, so it never disturbs the following.
 * Painting and both coordinate conversions go through `ViewIn` and therefore agree on scale,
 * centre and shake.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Time.h"
#include "engine/storage/Config.h"

namespace Engine {
namespace {

/// A mesh and not a drawing, because it would be the largest thing in the atlas.
void PaintVignette(Painter& painter, const Rect& viewport, float strength) {
    constexpr int Cells = 20;
    const auto corner = [&](Vec2i point) {
        // Distance is measured in shares of the viewport, so the darkening follows its
        // proportions. A corner lies 0.707 from the middle, which gives 0.97, or about 0.95 of
        // `strength` once squared.
        const Vec2 share = point.ToVec2() / Cells;
        const float outwards = InverseLerp(0.25f, 0.72f, Distance(share, {0.5f, 0.5f}));
        return Corner{viewport.Min + viewport.Size() * share, Palette::Black.WithAlpha(strength * outwards * outwards)};
    };
    for (int y = 0; y < Cells; ++y) {
        for (int x = 0; x < Cells; ++x) {
            const std::array corners{corner({x, y}), corner({x + 1, y}), corner({x + 1, y + 1}), corner({x, y + 1})};
            // Cells whose four corners are all clear are skipped, which spares the middle of the
            // picture.
            if (std::ranges::any_of(corners, [](const Corner& c) { return c.Tint.A > 0.0f; }))
                painter.Quad({}, corners);
        }
    }
}

Vec2 DrawnPosition(const Node& node) {
    return node.Position() + node.DrawOffset();
}

} // namespace

void ShakePreset::Read(ConfigReader& in) {
    in.Required("Strength", Strength);
    in.Required("Duration", Duration);
    in.Required("Frequency", Frequency);
    // `ShakeStrength` interpolates across the duration, so a span of zero would leave it nothing
    // to measure against.
    in.Check(Duration > 0.0f, "Duration", "must be above 0");
}

void Camera::Follow(Node* target) {
    _target = target;
    SnapToTarget();
}

void Camera::SnapToTarget() {
    if (!_target) return;
    // Recorded here so that the next update measures the target's step from this position and does
    // not jump a second time.
    _lastTargetPosition = DrawnPosition(*_target);
    GetNode().SetPosition(_lastTargetPosition);
}

void Camera::LateUpdate() {
    if (!_target) return;
    const Vec2 goal = DrawnPosition(*_target);
    // Compares the target's own last two positions, not its distance from the camera, so lagging
    // behind never causes a jump. At the default size of 6, a step of 7 in one update jumps and a
    // step of 5 glides.
    if (Distance(std::exchange(_lastTargetPosition, goal), goal) > OrthographicSize) return SnapToTarget();
    GetNode().SetPosition(Lerp(GetNode().Position(), goal, Damping(FollowSharpness, Time::Delta())));
}

void Camera::Shake(const ShakePreset& preset) {
    // The comparison is with what is left of the running shake. One of 0.4 is down to 0.1 halfway
    // through, so a new one of 0.15 replaces it.
    if (preset.Strength < ShakeStrength()) return;
    _shake = preset;
    _shakeStart = Time::RealNow();
}

float Camera::ShakeStrength() const {
    // Runs backwards, from 1 at the start to 0 at the end. Squaring makes it fade quickly at
    // first: 0.05 seconds into a shake of 0.15 lasting 0.25, 0.8 is left and the strength is
    // 0.096.
    const float left = InverseLerp(_shake.Duration, 0.0f, static_cast<float>(Time::RealNow() - _shakeStart));
    return _shake.Strength * left * left;
}

Vec2 Camera::ShakeOffset() const {
    // The two axes swing at rates that never fall into step, so the picture does not just rock along one line.
    const double phase = Time::RealNow() * _shake.Frequency * 2.0 * Pi;
    return Vec2{static_cast<float>(std::sin(phase)), static_cast<float>(std::cos(phase * 0.79))} * ShakeStrength();
}

Rect Camera::WholeScreen() {
    return {{}, Input::Current().ScreenSize().ToVec2()};
}

View Camera::ViewIn(const Rect& viewport) const {
    // A viewport 720 pixels high at size 6 gives 60 pixels to a unit. The vertical axis is negated
    // because the world's points up and the screen's down, so one unit up is 60 pixels nearer the
    // top.
    const float scale = viewport.Height() / (2.0f * OrthographicSize);
    const Vec2 centre = DrawnPosition(GetNode()) + ShakeOffset();
    return {.WorldToScreen = {{scale, 0.0f}, {0.0f, -scale}, viewport.Centre() - centre * Vec2{scale, -scale}},
            .Visible = Rect::Around(centre, viewport.Size() / scale),
            .PixelsPerUnit = scale};
}

// Shake is included, so a pixel maps to what is drawn under it at that moment.
Vec2 Camera::ScreenToWorld(Vec2 pixel, const Rect& viewport) const {
    return ViewIn(viewport).WorldToScreen.InversePoint(pixel);
}

Vec2 Camera::WorldToScreen(Vec2 position, const Rect& viewport) const {
    return ViewIn(viewport).ToScreen(position);
}

void Camera::Paint(Painter& painter, const Rect& viewport) const {
    // An empty viewport can give a scale of zero, by which `ViewIn` would divide.
    if (viewport.IsEmpty()) return;
    // Holds for the rest of the method, so all three layers stay within the viewport.
    const Painter::Clip clip(painter, viewport);
    painter.Fill(viewport, Background);
    _queue.Paint(painter, ViewIn(viewport), Mask);
    if (Vignette > 0.0f) PaintVignette(painter, viewport, Vignette);
}

} // namespace Engine
