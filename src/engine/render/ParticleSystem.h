#pragma once

#include "engine/base/Ease.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Each particle draws its own value from between the two. One number gives them all the same.
struct Spread {
    float Min = 0.0f;
    float Max = Min;
};

/// Lengths are in the node's units, so scaling the node scales the effect. Angles are degrees from the node's +x axis.
struct ParticleDefinition {
    Engine::Sprite Sprite;
    enum Blend Blend = Blend::Normal;

    /// Seconds before anything is emitted.
    float Delay = 0.0f;
    int Burst = 0;
    float RatePerSecond = 0.0f;

    /// For each world unit that the node moves.
    float RatePerUnit = 0.0f;

    /// Seconds that the two rates go on for.
    float Duration = Infinity;

    Spread Lifetime{0.5f};

    /// A particle starts this far from the node, in the direction that it then flies, and anywhere in a box this big.
    Spread Radius;
    Vec2 Area;
    Spread Direction{0.0f, 360.0f};
    Spread Speed;

    /// An acceleration along the world's axes, and how sharply speed dies away.
    Vec2 Gravity;
    float Drag = 0.0f;

    /// The drawing's width, and what that is multiplied by at birth and at death.
    Spread Size{0.25f};
    float StartScale = 1.0f;
    float EndScale = 1.0f;
    Ease ScaleEase = Ease::OutQuad;

    Spread Rotation;
    Spread Spin;

    /// Points the drawing's right side the way it flies, in place of `Rotation` and `Spin`.
    bool FacesVelocity = false;

    /// With no end colour it keeps its first. Both are multiplied by the system's `Tint`.
    Color StartColor;
    std::optional<Color> EndColor;

    /// The shares of its life that it takes to appear and to vanish.
    float FadeIn = 0.0f;
    float FadeOut = 0.5f;

    /// Local particles move with the node; the others stay where they were left in the world.
    bool IsLocal = false;
};

/// Plays its definition from the start whenever it is enabled, so a pooled effect needs no other care. It first emits
/// late in that frame, by when whoever spawned it has placed, scaled and tinted it.
///     node.Add<ParticleSystem>(ParticleDefinition{.Sprite = spark, .Burst = 8, .Speed = {2, 5}, .Drag = 4}, layer);
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(const ParticleDefinition& definition, int sortingLayer = 0, int sortingOrder = 0);

    ParticleDefinition Definition;

    /// Starts emitting afresh. Both this and `Stop` let the particles already made live on.
    void Play();
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }

    /// Makes some at once, playing or not.
    void Emit(int count);

    /// While it has particles, or will have more.
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    std::size_t Count() const { return _particles.size(); }

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Rotation;
        float Spin;
        float Lifetime;
        float Age = 0.0f;
    };

    void OnEnable() override;
    void LateUpdate() override;
    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;

    void Advance(float seconds);
    void EmitDue(float seconds);
    void EmitOne(const Affine& emitter);
    Color ColorAt(float life) const;

    /// From the space that the particles move in to the world.
    Affine Space() const { return Definition.IsLocal ? Placement() : Affine{}; }

    std::vector<Particle> _particles;
    std::optional<Vec2> _lastPosition;
    float _age = 0.0f;
    float _owed = 0.0f;
    bool _isEmitting = false;
    bool _hasBurst = false;
};

} // namespace Engine
