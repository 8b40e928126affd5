/*
 * Simulates and draws particles that are emitted in a burst, over time and along the node's path.
 * Each late update first moves and expires the old particles, then emits those due, so a new one
 * is first drawn unmoved at age zero. Local particles are stored in the node's space and placed
 * when drawn, while the others are stored in world space from birth. `Space` is the link between
 * the two, used for gravity, bounds and drawing.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/Art.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// Of one system, so that a jump across the map cannot flood it.
constexpr std::size_t MostParticles = 512;

float Pick(Spread spread) {
    return Random::Cosmetic().Range(spread.Min, spread.Max);
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleDefinition& definition, int sortingLayer, int sortingOrder)
    : Renderer(sortingLayer, sortingOrder), Definition(definition) {
    // Drawing uses this copy, so changing the definition's blend later has no effect.
    Blend = definition.Blend;
}

void ParticleSystem::Play() {
    _isEmitting = true;
    _hasBurst = false;
    _age = 0.0f;
    _owed = 0.0f;
    // Forgets the old place, so that a move between two plays is not counted as distance
    // travelled.
    _lastPosition.reset();
}

void ParticleSystem::Emit(int count) {
    const Affine emitter = Placement();
    for (int i = 0; i < count; ++i) EmitOne(emitter);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Clear();
    Play();
}

void ParticleSystem::LateUpdate() {
    Advance(Time::Delta());
    if (_isEmitting) EmitDue(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    if (_particles.empty()) return;
    const float kept = 1.0f - Damping(Definition.Drag, seconds);
    // Gravity is given in world axes, so it is turned and scaled back into the particles' own
    // space.
    const Vec2 fall = Space().InverseVector(Definition.Gravity) * seconds;
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * kept + fall;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    _age += seconds;
    if (_age < Definition.Delay) return;
    if (!std::exchange(_hasBurst, true)) Emit(Definition.Burst);

    Affine emitter = Placement();
    const Vec2 to = emitter.Origin;
    // On the first pass there is no earlier position, so the distance is zero.
    const Vec2 from = std::exchange(_lastPosition, to).value_or(to);
    // Fractions carry over between frames. At 50 a second and 60 frames a second, the first frame
    // owes 0.83 and makes none; the second owes 1.67, makes one and keeps 0.67.
    _owed += Definition.RatePerSecond * seconds + Definition.RatePerUnit * Distance(from, to);
    const int count = std::min(FloorToInt(_owed), static_cast<int>(MostParticles));
    // Drops the whole part even where the count was capped, so an excess is not made up in later
    // frames.
    _owed -= std::floor(_owed);

    // Spread along the way that the node came, so that a fast one leaves no gaps.
    for (int i = 1; i <= count; ++i) {
        // Counting from 1 puts the last particle at the node and none at `from`, where the
        // previous step ended. Four land at 1/4, 1/2, 3/4 and 1 of the way.
        emitter.Origin = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
        EmitOne(emitter);
    }

    // Without a rate it stops right after the burst. `Duration` is endless by default, so
    // `IsAlive` would otherwise stay true for good.
    const bool hasRate = Definition.RatePerSecond > 0.0f || Definition.RatePerUnit > 0.0f;
    _isEmitting = hasRate && _age < Definition.Delay + Definition.Duration;
}

void ParticleSystem::EmitOne(const Affine& emitter) {
    // When full, new particles are dropped and the old ones live on.
    if (_particles.size() >= MostParticles) return;
    // A local particle gets no placement here, as `Space` applies it when drawn; using the emitter
    // too would apply it twice.
    const Affine space = Definition.IsLocal ? Affine{} : emitter;
    const Vec2 direction = Vec2::FromAngle(Pick(Definition.Direction));
    const Vec2 inArea = Definition.Area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    _particles.push_back({.Position = space.Point(direction * Pick(Definition.Radius) + inArea),
                          .Velocity = space.Vector(direction * Pick(Definition.Speed)),
                          .Size = Pick(Definition.Size) * space.AxisX.Length(),
                          .Rotation = Pick(Definition.Rotation) + space.AxisY.Angle() - 90.0f,
                          .Spin = Pick(Definition.Spin),
                          .Lifetime = Pick(Definition.Lifetime)});
}

Color ParticleSystem::ColorAt(float life) const {
    // A fade of zero never passes its comparison, so neither line divides by zero. With a
    // `FadeOut` of 0.5, life 0.75 gives 0.5.
    const float appeared = life < Definition.FadeIn ? life / Definition.FadeIn : 1.0f;
    const float left = 1.0f - life < Definition.FadeOut ? (1.0f - life) / Definition.FadeOut : 1.0f;
    const Color color = Lerp(Definition.StartColor, Definition.EndColor.value_or(Definition.StartColor), life);
    return (color * Tint).Faded(appeared * left);
}

Rect ParticleSystem::Bounds() const {
    if (_particles.empty()) return {};
    Rect bounds{_particles.front().Position, _particles.front().Position};
    float largest = 0.0f;
    for (const Particle& particle : _particles) {
        bounds = bounds.Including(particle.Position);
        largest = std::max(largest, particle.Size);
    }
    return Space().Bounds(bounds.Grown(largest * std::max(Definition.StartScale, Definition.EndScale)));
}

void ParticleSystem::Draw(Painter& painter, const View& view) const {
    const Vec2 box = Art::BoxOf(Definition.Sprite);
    // Without a box there is nothing to draw, and the division by its width below would fail.
    if (box == Vec2{}) return;
    const Affine toScreen = view.WorldToScreen * Space();
    // Scales the box to a width of 1 and keeps its proportions, 64 by 32 becoming 1 by 0.5, so
    // that `Size` means the width.
    const Affine centred = Upright(Rect::Around({}, box / box.X));
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0.0f, particle.Lifetime, particle.Age);
        const float size =
            particle.Size * Lerp(Definition.StartScale, Definition.EndScale, Eased(Definition.ScaleEase, life));
        const float degrees = Definition.FacesVelocity ? particle.Velocity.Angle() : particle.Rotation;
        // Applied from right to left: the drawing is centred, then scaled, turned and moved to its
        // particle, then taken to the screen.
        painter.Image(Definition.Sprite, toScreen * Affine::From(particle.Position, degrees, {size, size}) * centred,
                      {.Tint = ColorAt(life), .Blend = Blend});
    }
}

} // namespace Engine
