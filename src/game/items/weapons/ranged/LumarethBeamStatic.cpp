/*
 * Builds a beam, fits its trigger and its drawn lines to one length, and ends it after a fraction
 * of a second. A spawned beam must be placed and turned before UpdateStats, which resets its age,
 * cuts it at the first wall and gives the collider its strike. From then on Update only ages and
 * redraws it, while the damage comes from enemies entering the trigger.
 */
#include "game/items/weapons/ranged/LumarethBeamStatic.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"
#include "game/core/Events.h"
#include "game/core/Layers.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/effects/EffectTemplates.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {

void BeamCollider::OnTriggerEnter(Engine::Collider& other) {
    const auto victim = Victim::Of(other.GetNode(), Strike.TargetType);
    if (!victim) return;

    const DamageStats hit = Strike.Hit(*victim, BeamDamagePercentage * Strike.Stat(WeaponStatType::Damage) / 100.0f);
    HandlePowerupGreaterBeamBook(hit, *victim);
    Strike.ApplyEffect(*victim);
    Strike.KnockBackEnemy(*victim);
    Strike.ShowImpact(*victim, hit);
}

void BeamCollider::HandlePowerupGreaterBeamBook(const DamageStats& hit, const Victim& victim) {
    // The extra is a share of the hit's final damage, so the hit must come first: 25 percent of a
    // final 40 deals 10 more.
    if (const auto percent = PowerupManager::GetHeldPowerupStatValue(PowerupType::GreaterBeamBook))
        WeaponStrike::DealTrueDamage(victim, hit, hit.FinalDamage, *percent * hit.FinalDamage / 100.0f);
}

void LumarethBeamStatic::Build(Node& node) {
    node.Layer = Layers::PlayerProjectile;
    auto& beam = node.Add<LumarethBeamStatic>();
    beam._beamCollider = &node.Add<BeamCollider>();
    // These points and this radius are only a start; UpdateStats replaces them for each shot.
    beam._edgeCollider = &node.Add<Engine::SegmentCollider>(Vec2{}, Vec2{0.0f, 1.0f}, 0.1f, Engine::Collider::Trigger);

    const auto parts = EffectTemplates::BuildBeam(node, SortingLayers::Effect);
    beam._line = &parts.Line;
    beam._core = &parts.Core;
    beam._beamStart = &parts.Start;
    beam._beamEnd = &parts.End;
}

void LumarethBeamStatic::UpdateStats(const WeaponStrike& strike, float beamLength, float beamWidth,
                                     float damagePercentage) {
    constexpr float WidthPerRadius = 3.25f;
    _beamCollider->Strike = strike;
    _beamCollider->BeamDamagePercentage = damagePercentage;
    _originalWidth = beamWidth;
    _age = 0.0f;

    const Node& node = GetNode();
    const auto wall =
        Engine::Physics::Raycast(node.Position(), node.Up(), beamLength, {Engine::MaskOf(Layers::Obstacle), false});
    // This is in the node's own space, where the beam runs along y. The collider takes it as it
    // is, but the lines need world points, so the end node is moved before its world position is
    // read.
    const Vec2 end{0.0f, wall ? wall->Distance : beamLength};
    _edgeCollider->SetPoints({}, end);
    _edgeCollider->SetRadius(beamWidth / WidthPerRadius);

    _beamEnd->SetLocalPosition(end);
    _line->Start = _core->Start = node.Position();
    _line->End = _core->End = _beamEnd->Position();
    EffectManager::TintAll(node, strike.Definition().EffectColor);
    // This comes after the tint, which would otherwise colour the core as well.
    _core->Tint = Engine::Palette::White;
    // Sets the widths now, so that a reused beam does not show those of its last life until the
    // next update.
    Pulse();
}

void LumarethBeamStatic::OnEnable() {
    Listen<Events::GameManagerResetGame>([this] { Engine::Pool::Despawn(*this); });
}

void LumarethBeamStatic::Update() {
    _age += Engine::Time::Delta();
    // The tolerance lets a frame that falls just short through rounding count as the end.
    if (_age + Engine::Time::Tolerance >= Lifetime) return Engine::Pool::Despawn(*this);
    Pulse();
}

/// It swells once, and then thins away to nothing.
void LumarethBeamStatic::Pulse() const {
    constexpr float WidthMultiplier = 1.9f, PulseSeconds = 0.16f;
    // Half a sine wave: 0 at the start, 1 at 0.08 s, and 0 again from 0.16 s on, where the clamp
    // holds it.
    const float swell = std::sin(Engine::Clamp01(_age / PulseSeconds) * Engine::Pi);
    // Runs backwards from the end: 1 at 0.24 s, 0.5 at 0.32 s, 0 at 0.4 s. The swell is over
    // before this fade begins.
    const float left = Engine::InverseLerp(Lifetime, 0.6f * Lifetime, _age);
    const float width = _originalWidth * Engine::Lerp(1.0f, WidthMultiplier, swell) * left;
    _line->Width = 1.2f * width;
    _core->Width = 0.5f * width;
    _beamStart->SetLocalScale(0.6f * width);
    _beamEnd->SetLocalScale(0.6f * width);
}

} // namespace MyScript
