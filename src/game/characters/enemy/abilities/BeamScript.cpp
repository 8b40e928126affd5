/*
 * Runs an enemy's beam from a fixed start in a fixed direction until its time is up or its caster
 * dies. Build wires the drawn parts once, and Initialization sets up each cast and must come
 * before the first Update. From then on Update ages the beam, redraws it and strikes what it
 * touches, with `_hitColliders` remembering who was hit.
 */
#include "game/characters/enemy/abilities/BeamScript.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/abilities/AbilityEffects.h"
#include "game/characters/enemy/abilities/CastingLine.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/effects/EffectTemplates.h"

namespace MyScript {

void BeamScript::Build(Node& node) {
    auto& beam = node.Add<BeamScript>();
    const auto parts = EffectTemplates::BuildBeam(node, SortingLayers::EnemyEffect);
    beam._line = &parts.Line;
    beam._core = &parts.Core;
    beam._beamStart = &parts.Start;
    beam._beamEnd = &parts.End;
}

void BeamScript::Initialization(Vec2 startPosition, Vec2 direction, Enemy& caster, const EnemyBeamStats& stats) {
    // Only the address is kept, so the stats must outlive the beam.
    _stats = &stats;
    _caster = caster;
    _strike = EnemyStrike(caster, stats.DamageMultiplier);
    _startPosition = startPosition;
    _direction = direction;
    _age = 0.0f;
    // A pooled beam may still hold the colliders of its last cast, which would then be spared by
    // this one.
    _hitColliders.clear();

    EffectManager::TintAll(GetNode(), ColorOf(stats.ColorType));
    // Must follow TintAll, which would colour the core as well.
    _core->Tint = Engine::Palette::White;
    Show(startPosition, CastingLine::EndOf(startPosition, direction, stats.BeamLength));
    stats.CameraShakeStats.Trigger();
}

void BeamScript::Kill() {
    Engine::Pool::Despawn(*this);
}

void BeamScript::Update() {
    const Enemy* caster = _caster.Get();
    _age += Engine::Time::Delta();
    // The caster is held by reference and may be gone, so the null check has to come before its
    // health is asked.
    if (!caster || caster->EnemyHealth->IsDead() || _age > _stats->BeamDuration + Engine::Time::Tolerance)
        return Kill();
    // While time stands still the beam neither moves on nor hits.
    if (Engine::Time::Delta() > 0.0f) ShootBeamInDir(_startPosition, _direction);
}

void BeamScript::ShootBeamInDir(Vec2 start, Vec2 direction) {
    const Vec2 end = CastingLine::EndOf(start, direction, _stats->BeamLength);
    Show(start, end);

    Engine::Physics::OverlapCapsule(start, end, _stats->BeamWidth, GetManager::TargetContactFilters(TargetType::Player),
                                    _touched);
    // Runs on each update, but a collider is struck once per cast. One that enters the beam later
    // is still hit.
    _strike.HitOnceEach(_touched, _hitColliders);
}

/// It swells as it starts and thins out as it ends.
void BeamScript::Show(Vec2 start, Vec2 end) const {
    constexpr float SwellSeconds = 0.08f;

    // The drawing's edges are only a halo, and its body has to be as wide as what is hit.
    constexpr float DrawingPerBody = 2.0f;

    // Counts from the nearer end of the beam's life. With a duration of 1, an age of 0.04 or 0.96
    // gives 0.5, and so 0.65 of the full width. Past the duration the value is negative and is
    // clamped to 0, which leaves 0.3.
    const float swell = Engine::Clamp01(std::min(_age, _stats->BeamDuration - _age) / SwellSeconds);
    // BeamWidth counts to either side of the line, hence the doubling.
    const float width = 2.0f * _stats->BeamWidth * Engine::Lerp(0.3f, 1.0f, swell);
    _line->Start = _core->Start = start;
    _line->End = _core->End = end;
    _line->Width = width * DrawingPerBody;
    // The core flickers between 0.68 and 0.92 of the body's width.
    _core->Width = width * (0.8f + 0.12f * std::sin(50.0f * _age));
    _beamStart->SetPosition(start);
    _beamEnd->SetPosition(end);
    _beamStart->SetLocalScale(width);
    _beamEnd->SetLocalScale(width);
}

} // namespace MyScript
