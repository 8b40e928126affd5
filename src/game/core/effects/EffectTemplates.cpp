/*
 * Assembles the looks of effects by hanging particle systems, glows, lightning and line renderers
 * on a node that the caller supplies. Small recipe functions return a ParticleDefinition by value,
 * the builders adjust a few of its fields, and Add attaches the result. Build picks a look by
 * effect type, while the blast, muzzle, impact, lightning and beam builders can also be called
 * directly. Parts that may be tinted go under a child named Coloured, which has to exist before it
 * is looked up. The builders never clear a node, so building twice on one stacks the looks.
 */
#include "game/core/effects/EffectTemplates.h"

#include "engine/render/Lightning.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/effects/EffectManager.h"

namespace MyScript::EffectTemplates {
namespace {

using Engine::Blend;
using Engine::Color;
using Engine::ParticleDefinition;
namespace Palette = Engine::Palette;

const Sprite Stream{"effects/Beam"}, Impact{"effects/Impact"}, Muzzle{"effects/Muzzle"}, Bubble{"effects/Bubble"},
    Crack{"effects/Crack"}, Explosion{"effects/Explosion"}, Flame{"effects/Flame"}, Glow{"effects/Glow"},
    Hourglass{"effects/Hourglass"}, Plus{"effects/Plus"}, Rune{"effects/Rune"}, Scorch{"effects/Scorch"},
    Shard{"effects/Shard"}, Shockwave{"effects/Shockwave"}, Smoke{"effects/Smoke"}, Snowflake{"effects/Snowflake"},
    Spark{"effects/Spark"}, StunStar{"effects/StunStar"};

constexpr int OnTheGround = SortingLayers::Default;

// The number of components already on the node becomes the drawing order, so later calls get a
// higher order. On a bare node the first system gets 0 and the next 1. A child counts only its own
// components, so orders on a parent and its child can be equal.
void Add(Node& node, const ParticleDefinition& particles, int layer = SortingLayers::Effect) {
    node.Add<Engine::ParticleSystem>(particles, layer, static_cast<int>(node.Components().size()));
}

/// One drawing that grows to its full width as it fades.
ParticleDefinition Swell(Sprite sprite, float width, float seconds, float startScale, Color color = {}) {
    // Designated initialisers must follow the order in which ParticleDefinition declares its
    // fields, here and in the other recipes. The random turn keeps repeated spawns from looking
    // alike.
    return {.Sprite = sprite,
            .Burst = 1,
            .Lifetime = {seconds},
            .Size = {width},
            .StartScale = startScale,
            .ScaleEase = Engine::Ease::OutCubic,
            .Rotation = {0.0f, 360.0f},
            .StartColor = color,
            .IsLocal = true};
}

/// A steady trickle of small drawings that drift upwards from anywhere in the area.
ParticleDefinition Motes(Sprite sprite, float rate, Vec2 area, Color color = {}) {
    // The burst shows the first drawing at once instead of waiting for the rate. Rate times
    // lifetime gives the number alive: 6 a second at about 0.6 seconds makes three or four.
    return {.Sprite = sprite,
            .Burst = 1,
            .RatePerSecond = rate,
            .Lifetime = {0.5f, 0.7f},
            .Area = area,
            .Direction = {90.0f},
            .Speed = {0.5f, 0.9f},
            .Size = {0.38f, 0.52f},
            .EndScale = 0.6f,
            .StartColor = color,
            .FadeIn = 0.15f,
            .IsLocal = true};
}

// Turns a steady recipe into a single burst. The parameter is a copy, so the caller's definition
// stays as it was.
ParticleDefinition Once(ParticleDefinition particles, int count) {
    particles.Burst = count;
    particles.RatePerSecond = 0.0f;
    return particles;
}

// Four bubbles start each second and live 0.6 seconds, so two or three overlap. With the fade in
// softening each new one, the aura looks continuous.
ParticleDefinition Aura(Color color) {
    return {.Sprite = Bubble,
            .Burst = 1,
            .RatePerSecond = 4.0f,
            .Lifetime = {0.6f},
            .Size = {1.6f},
            .StartScale = 0.92f,
            .StartColor = color.WithAlpha(0.6f),
            .FadeIn = 0.3f,
            .IsLocal = true};
}

ParticleDefinition Dust(int count, Color color) {
    // Strong drag stops the puffs soon after they burst outwards. They shrink to 0.3 of their
    // size, so a puff of 0.5 ends at 0.15, and InQuad leaves most of that to the end of their
    // life.
    return {.Sprite = Smoke,
            .Burst = count,
            .Lifetime = {0.4f, 0.65f},
            .Radius = {0.3f, 0.6f},
            .Speed = {1.2f, 2.0f},
            .Drag = 5.0f,
            .Size = {0.3f, 0.5f},
            .EndScale = 0.3f,
            .ScaleEase = Engine::Ease::InQuad,
            .Rotation = {0.0f, 360.0f},
            .StartColor = color};
}

/// A flare with sparks, as wide as the beam at scale 1.
Node& AddFlare(Node& beam, std::string name, int layer) {
    Node& flare = beam.AddChild(std::move(name));
    // The narrower glow lies over the wider one and adds to it, which makes the middle brighter
    // than the rim. Both use order 2 and the sparks 3, above the 0 and 1 that BuildBeam gives its
    // lines.
    for (const float side : {3.0f, 1.7f}) {
        auto& glow = flare.Add<Engine::SpriteRenderer>(Glow, layer, 2);
        glow.Size = Vec2{side, side};
        glow.Blend = Engine::Blend::Additive;
    }
    flare.Add<Engine::ParticleSystem>(Engine::ParticleDefinition{.Sprite = Spark,
                                                                 .Blend = Engine::Blend::Additive,
                                                                 .RatePerSecond = 45.0f,
                                                                 .Lifetime = {0.15f, 0.3f},
                                                                 .Speed = {4.0f, 8.0f},
                                                                 .Drag = 5.0f,
                                                                 .Size = {0.4f, 0.7f},
                                                                 .EndScale = 0.2f,
                                                                 .FacesVelocity = true},
                                      layer, 3);
    return flare;
}

// The sparks turn along their path, and the drag slows them quickly. A caller that needs another
// shape overwrites fields of the result, as BuildSpawn does.
ParticleDefinition Sparks(int count, Engine::Spread speed, Engine::Spread size) {
    return {.Sprite = Spark,
            .Blend = Blend::Additive,
            .Burst = count,
            .Lifetime = {0.18f, 0.34f},
            .Radius = {0.15f},
            .Speed = speed,
            .Drag = 7.0f,
            .Size = size,
            .EndScale = 0.3f,
            .FacesVelocity = true};
}

ParticleDefinition Flash(float width, float seconds, Color color = {}) {
    ParticleDefinition flash = Swell(Glow, width, seconds, 0.7f, color);
    flash.Blend = Blend::Additive;
    return flash;
}

/// A child on which a circle looks as if it lay on the floor.
Node& AddGround(Node& node, float height) {
    Node& ground = node.AddChild("Ground", {0.0f, height});
    // Only the height is squashed: a ring 1.4 wide becomes 0.77 high.
    ground.SetLocalScale({1.0f, 0.55f});
    return ground;
}

// Makes a single drawing recur. Its burst of 1 is kept, so the first still appears at once, and
// the fade in softens each new start.
ParticleDefinition Repeated(ParticleDefinition particles, float rate) {
    particles.RatePerSecond = rate;
    particles.FadeIn = 0.2f;
    return particles;
}

void BuildSpawn(Node& node) {
    Node& ground = AddGround(node, -0.2f);
    Add(ground, Flash(2.8f, 0.8f, Palette::Violet), OnTheGround);
    Add(ground, Swell(Rune, 1.9f, 0.8f, 0.4f, Engine::Lerp(Palette::Violet, Palette::White, 0.4f)), OnTheGround);

    // The overrides turn the round spray into rays: a wide, flat starting area, one upward
    // direction, and a longer life with less drag so that they rise further.
    ParticleDefinition rays = Sparks(14, {2.5f, 7.0f}, {0.5f, 0.9f});
    rays.Lifetime = {0.35f, 0.65f};
    rays.Area = {1.1f, 0.3f};
    rays.Direction = {90.0f};
    rays.Drag = 3.0f;
    rays.StartColor = Palette::Violet;
    Add(node, rays);
}

void BuildChill(Node& node) {
    Node& ground = AddGround(node, 0.05f);
    // At two a second and 0.9 seconds of life, the next ring starts while the last is still
    // fading.
    Add(ground, Repeated(Swell(Shockwave, 1.4f, 0.9f, 0.6f, Palette::Blue), 2.0f), OnTheGround);
    Add(node, Motes(Snowflake, 5.0f, {1.0f, 0.2f}, Color::Hex(0xbfe6ff)));
}

void BuildLethargy(Node& node) {
    // At 1.1 a second with a life of one second, about one hourglass shows at a time. The empty
    // area starts each at the same spot, EndScale 1 undoes the shrinking set by Motes, and the
    // spin makes half a turn per life.
    ParticleDefinition hourglass = Motes(Hourglass, 1.1f, {}, Engine::Lerp(Palette::Violet, Palette::White, 0.35f));
    hourglass.Lifetime = {1.0f};
    hourglass.Speed = {0.15f};
    hourglass.Size = {0.5f};
    hourglass.EndScale = 1.0f;
    hourglass.Spin = {-180.0f};
    hourglass.FadeOut = 0.15f;
    Add(node.AddChild("Hourglass", {0.55f, -0.1f}), hourglass);
}

void BuildBurn(Node& node) {
    // Added before the flames, the pulsing glow gets the lower order.
    Add(node, Repeated(Flash(1.5f, 0.5f, Palette::Ember.WithAlpha(0.3f)), 4.0f));
    ParticleDefinition flames = Motes(Flame, 11.0f, {0.7f, 0.6f}, Palette::Gold);
    flames.EndColor = Color::Hex(0xff6a3c);
    Add(node, flames);
}

void BuildHeal(Node& node) {
    Add(node, Flash(2.0f, 0.5f, Palette::Green.WithAlpha(0.5f)));
    // All seven crosses come at once and, with the speed below, rise twice as fast as ordinary
    // motes.
    ParticleDefinition crosses = Once(Motes(Plus, 0.0f, {1.2f, 1.0f}, Palette::Green), 7);
    crosses.Speed = {1.0f, 1.8f};
    Add(node, crosses);
}

} // namespace

// There is no default case, so a value without a case leaves the node as it is.
void Build(Node& node, EffectType type) {
    switch (type) {
        case EffectType::Stun: return Add(node, Motes(StunStar, 6.0f, {0.7f, 0.1f}));
        case EffectType::SlowMovementSpeed: return BuildChill(node);
        case EffectType::SlowAttackSpeed: return BuildLethargy(node);
        case EffectType::DamageOvertime: return BuildBurn(node);
        case EffectType::Invulnerable: return Add(node, Aura(Palette::Gold));
        case EffectType::Shield: return Add(node, Aura(Palette::Blue));
        case EffectType::Heal: return BuildHeal(node);
        case EffectType::Spawn: return BuildSpawn(node);
        case EffectType::WizardDashExplosion:
            node.SetLocalScale(2.0f);
            BuildExplosion(node);
            // BuildExplosion has to run first because it creates the child looked up here. Tinting
            // that child alone leaves the scorch and the flash in their own colours.
            return EffectManager::TintAll(*node.FindChild(Coloured), Palette::Blue);
    }
}

void BuildExplosion(Node& node) {
    // The parts end one after another: the flash after 0.18 seconds, the fireball after 0.32, the
    // ring after 0.4, and the scorch mark only after 1.6.
    Add(node, Swell(Scorch, 1.5f, 1.6f, 0.9f, Palette::White.WithAlpha(0.6f)), OnTheGround);
    Node& coloured = node.AddChild(Coloured);
    // A full width of 2.1 puts the edge of the ring just past the blast's radius of 1.
    Add(coloured, Swell(Shockwave, 2.1f, 0.4f, 0.4f));
    Add(coloured, Dust(9, Palette::White.WithAlpha(0.7f)));
    Add(coloured, Swell(Explosion, 1.9f, 0.32f, 0.45f));
    Add(coloured, {.Sprite = Spark,
                   .Blend = Blend::Additive,
                   .Burst = 12,
                   .Lifetime = {0.25f, 0.45f},
                   .Radius = {0.3f},
                   .Speed = {3.0f, 5.5f},
                   .Drag = 5.0f,
                   .Size = {0.3f, 0.5f},
                   .EndScale = 0.3f,
                   .FacesVelocity = true});
    Add(node, Flash(2.2f, 0.18f, Palette::Paper), SortingLayers::EnemyEffect);
}

void BuildSlam(Node& node) {
    Add(node, Swell(Crack, 1.9f, 1.5f, 0.9f, Palette::Ink.WithAlpha(0.8f)), OnTheGround);
    Node& coloured = node.AddChild(Coloured);
    Add(coloured, Swell(Shockwave, 2.1f, 0.4f, 0.3f));
    Add(coloured, Dust(14, Palette::White.WithAlpha(0.8f)));
    // The shards stay outside the coloured child and so keep their own grey. They fly up in a fan
    // between 20 and 160 degrees; one going straight up at 2.8 is turned back by gravity after
    // 0.175 seconds and falls for the rest of its life.
    Add(node, {.Sprite = Shard,
               .Burst = 10,
               .Lifetime = {0.4f, 0.6f},
               .Radius = {0.1f, 0.5f},
               .Direction = {20.0f, 160.0f},
               .Speed = {1.5f, 2.8f},
               .Gravity = {0.0f, -16.0f},
               .Size = {0.1f, 0.18f},
               .Spin = {-400.0f, 400.0f},
               .StartColor = Palette::Muted});
}

void BuildHammerBlast(Node& node) {
    BuildSlam(node);
    // BuildSlam has just made this child. The flash and sparks added to it take the tint along
    // with the ring and dust, while the impact on the node keeps its paper colour.
    Node& coloured = *node.FindChild(Coloured);
    Add(coloured, Flash(2.4f, 0.22f));
    Add(coloured, Sparks(12, {4.0f, 7.0f}, {0.3f, 0.5f}));
    Add(node, Swell(Impact, 1.2f, 0.14f, 0.6f, Palette::Paper));
}

void BuildMuzzle(Node& node) {
    // The direction is fixed, so whoever aims the effect has to turn the node. The drawing moves
    // only about 0.165 units in its 0.11 seconds.
    Add(node, {.Sprite = Muzzle,
               .Blend = Blend::Additive,
               .Burst = 1,
               .Lifetime = {0.11f},
               .Radius = {0.3f},
               .Direction = {90.0f},
               .Speed = {1.5f},
               .Size = {0.85f},
               .StartScale = 0.7f,
               .FacesVelocity = true});
}

void BuildImpact(Node& node) {
    Add(node, Swell(Impact, 0.9f, 0.15f, 0.45f));
    Add(node, Sparks(6, {3.5f, 7.0f}, {0.3f, 0.5f}));
}

void BuildLightning(Node& node) {
    // The forks need settings of their own, so they are a second Lightning on a child. They last
    // 0.18 seconds against 0.28 for the main bolt and are gone first.
    auto& forks = node.AddChild(Forks).Add<Engine::Lightning>(SortingLayers::Effect);
    forks.Duration = 0.18f;
    forks.Width = 0.035f;
    forks.Jaggedness = 0.16f;
    node.Add<Engine::Lightning>(SortingLayers::Effect).Duration = 0.28f;
    Add(node, Flash(1.5f, 0.25f));
    Add(node, Sparks(5, {3.0f, 6.0f}, {0.25f, 0.4f}));
}

BeamParts BuildBeam(Node& node, int layer) {
    // Both lines share one texture and length. Their different scroll speeds, 24 and 15, keep the
    // two patterns from moving in step.
    const auto addLine = [&](int order, float scrollSpeed) -> Engine::LineRenderer& {
        auto& line = node.Add<Engine::LineRenderer>(layer, order);
        line.Texture = Stream;
        line.TextureLength = 3.0f;
        line.ScrollSpeed = scrollSpeed;
        return line;
    };
    // Braces evaluate their entries from left to right, so the outer line is made before the core.
    // The result holds references into the node's components and children, and must not be used
    // after the node is gone.
    const BeamParts parts{addLine(0, 24.0f), addLine(1, 15.0f), AddFlare(node, "Start", layer),
                          AddFlare(node, "End", layer)};
    parts.Core.Blend = Blend::Additive;
    return parts;
}

} // namespace MyScript::EffectTemplates
