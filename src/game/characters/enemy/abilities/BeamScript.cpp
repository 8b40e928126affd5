#include "game/characters/enemy/abilities/BeamScript.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/abilities/AbilityEffects.h"
#include "game/characters/enemy/abilities/CastingLine.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"

namespace MyScript {
namespace {

const Sprite Stream{"effects/Beam"}, Glow{"effects/Glow"}, Spark{"effects/Spark"};

/// A flare with sparks, as wide as the beam at scale 1.
Node& AddFlare(Node& beam, std::string name) {
    Node& flare = beam.AddChild(std::move(name));
    for (const float side : {3.0f, 1.7f}) {
        auto& glow = flare.Add<Engine::SpriteRenderer>(Glow, SortingLayers::EnemyEffect, 2);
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
                                      SortingLayers::EnemyEffect, 3);
    return flare;
}

} // namespace

void BeamScript::Build(Node& node) {
    auto& beam = node.Add<BeamScript>();
    beam._line = &node.Add<Engine::LineRenderer>(SortingLayers::EnemyEffect, 0);
    beam._core = &node.Add<Engine::LineRenderer>(SortingLayers::EnemyEffect, 1);
    beam._core->Blend = Engine::Blend::Additive;
    for (Engine::LineRenderer* line : {beam._line, beam._core}) {
        line->Texture = Stream;
        line->TextureLength = 3.0f;
    }
    beam._line->ScrollSpeed = 24.0f;
    beam._core->ScrollSpeed = 15.0f;
    beam._beamStart = &AddFlare(node, "Start");
    beam._beamEnd = &AddFlare(node, "End");
}

void BeamScript::Initialization(Vec2 startPosition, Vec2 direction, Enemy& caster, const EnemyBeamStats& stats) {
    _stats = &stats;
    _caster = caster;
    _strike = EnemyStrike(caster, stats.DamageMultiplier);
    _startPosition = startPosition;
    _direction = direction;
    _age = 0.0f;
    _hitColliders.clear();

    EffectManager::TintAll(GetNode(), ColorOf(stats.ColorType));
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
    if (!caster || caster->EnemyHealth->IsDead() || _age > _stats->BeamDuration + Engine::Time::Tolerance)
        return Kill();
    if (Engine::Time::Delta() > 0.0f) ShootBeamInDir(_startPosition, _direction);
}

void BeamScript::ShootBeamInDir(Vec2 start, Vec2 direction) {
    const Vec2 end = CastingLine::EndOf(start, direction, _stats->BeamLength);
    Show(start, end);

    Engine::Physics::OverlapCapsule(start, end, _stats->BeamWidth, GetManager::TargetContactFilters(TargetType::Player),
                                    _touched);
    _strike.HitOnceEach(_touched, _hitColliders);
}

/// It swells as it starts and thins out as it ends.
void BeamScript::Show(Vec2 start, Vec2 end) const {
    constexpr float SwellSeconds = 0.08f;

    // The drawing's edges are only a halo, and its body has to be as wide as what is hit.
    constexpr float DrawingPerBody = 2.0f;

    const float swell = Engine::Clamp01(std::min(_age, _stats->BeamDuration - _age) / SwellSeconds);
    const float width = 2.0f * _stats->BeamWidth * Engine::Lerp(0.3f, 1.0f, swell);
    _line->Start = _core->Start = start;
    _line->End = _core->End = end;
    _line->Width = width * DrawingPerBody;
    _core->Width = width * (0.8f + 0.12f * std::sin(50.0f * _age));
    _beamStart->SetPosition(start);
    _beamEnd->SetPosition(end);
    _beamStart->SetLocalScale(width);
    _beamEnd->SetLocalScale(width);
}

} // namespace MyScript
