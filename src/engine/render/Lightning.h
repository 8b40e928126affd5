#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Jagged bolts between points of the world: a white core in a glow of `Tint`. Each crackles, fades and goes by
/// itself, and all go when the component is disabled.
class Lightning final : public Renderer {
public:
    explicit Lightning(int sortingLayer = 0, int sortingOrder = 0);

    /// Seconds that a bolt lasts.
    float Duration = 0.25f;

    /// In world units: the core's width, and how far a bolt strays from the straight line.
    float Width = 0.07f;
    float Jaggedness = 0.25f;

    void Strike(Vec2 from, Vec2 to);

private:
    struct Bolt {
        Vec2 From;
        Vec2 To;
        std::uint64_t Seed;
        float Age = 0.0f;
    };

    void OnDisable() override;
    void LateUpdate() override;
    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;

    void DrawBolt(Painter& painter, const View& view, const Bolt& bolt) const;

    std::vector<Bolt> _bolts;
};

} // namespace Engine
