/*
 * Flies one pooled shot from launch to despawn. Initialization resets what the last flight left,
 * after which FixedUpdate moves the node along its up axis while Update counts its lifetime and
 * steers it. Trigger contacts lead either to Bounce or to DamageTarget, and each of these may end
 * the flight through Kill. Despawning runs OnDisable, which takes the shot off the manager's list,
 * so that list follows the pool.
 */
#include "game/items/projectiles/Projectile.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/SpawnRef.h"
#include "engine/scene/Time.h"
#include "game/core/GetManager.h"
#include "game/core/Layers.h"
#include "game/core/effects/EffectManager.h"
#include "game/items/projectiles/ProjectileManager.h"

namespace MyScript {
namespace {

using Engine::Time;

const Sprite Glow{"effects/Glow"};

/// Turns a drawing that points right along the up axis.
constexpr float Forwards = 90.0f;

void AddTail(Node& node, const ProjectileVisualSo& visual) {
    auto& tail = node.Add<Engine::SpriteRenderer>(Glow, SortingLayers::Effect);
    tail.Size = Vec2{0.8f, 2.0f} * visual.Size;
    tail.Pivot = {0.5f, 0.72f};
    tail.Tint = visual.Color.WithAlpha(0.7f);
    tail.Blend = Engine::Blend::Additive;
}

void AddWake(Node& node, const ProjectileVisualSo& visual) {
    auto& ribbon = node.Add<Engine::Trail>(SortingLayers::Effect);
    ribbon.Lifetime = 0.13f;
    ribbon.Width = 0.34f * visual.Size;
    ribbon.Tint = visual.Color.WithAlpha(0.75f);
    node.Add<Engine::ParticleSystem>(Engine::ParticleDefinition{.Sprite = visual.Motes,
                                                                .Blend = Engine::Blend::Additive,
                                                                .RatePerUnit = 2.5f,
                                                                .Lifetime = {0.18f, 0.32f},
                                                                .Radius = {0.0f, 0.15f},
                                                                .Speed = {0.3f, 1.2f},
                                                                .Size = {0.18f, 0.32f},
                                                                .EndScale = 0.3f,
                                                                .Rotation = {0.0f, 360.0f},
                                                                .StartColor = visual.Color},
                                     SortingLayers::Effect);
}

} // namespace

// Runs when a pooled node is made, not for each shot, so only what depends on the visual belongs
// here. What varies by shot, such as layer, scale and sorting, is set in Initialization.
void Projectile::Build(Node& node, const ProjectileVisualSo& visual) {
    auto& projectile = node.Add<Projectile>(visual);
    node.Interpolate();
    node.Add<Engine::CircleCollider>(visual.Radius, Engine::Collider::Trigger).StoppedBy =
        Engine::MaskOf(Layers::Obstacle);
    // A visual with motes gets a ribbon and particles, and one without gets a plain glow.
    visual.Motes ? AddWake(node, visual) : AddTail(node, visual);

    projectile._drawing = &node.AddChild("Drawing");
    projectile._drawing->SetLocalRotation(Forwards);
    projectile._drawing->Add<Engine::SpriteRenderer>(visual.Image, SortingLayers::Effect, 1).Size =
        Vec2{visual.Size, visual.Size};
}

void Projectile::Initialization(const ProjectileStatsSo& stats, const Shot& shot) {
    using enum ProjectileType;
    _stats = stats;
    _strike = shot.Strike;
    _input = shot.Input;
    _lifeTimeCounter = 0.0f;
    // A wall touched before the first FixedUpdate must not send the shot back to where its last
    // flight ended.
    _positionBeforeStep = shot.Position;
    _currentBounceTimes = _currentPierceTimes = 0;
    _damaged.clear();

    const ProjectileType type = stats.BaseStats.Type;
    // The other types keep no target, so Update never steers them even if the shot names one.
    _currentTarget = type == Chase || type == RandomDirectionDelayTargetOnce ? shot.Target : nullptr;
    _currentTargetIDamageable = _currentTarget ? _currentTarget->Find<IDamageable>() : nullptr;

    Node& node = GetNode();
    node.Layer = GetManager::GetProjectileLayerMask(_strike.TargetType);
    node.SetLocalScale(stats.VisualStats.ProjectileScale());
    _drawing->Get<Engine::SpriteRenderer>().SortingLayer =
        _strike.TargetType == TargetType::Player ? SortingLayers::EnemyEffect : SortingLayers::Effect;
    // This replaces the direction set by Launch, and must come before the muzzle effect, which is
    // turned along node.Up().
    if (type == RandomDirection || type == RandomDirectionDelayTargetOnce)
        node.SetUp(Engine::Random::Shared().OnUnitCircle());
    if (_visual.HasMuzzle)
        EffectManager::CreateMuzzle(shot.Position, node.Up(), stats.VisualStats.MuzzleScale(), _visual.Color);
}

// A second call in the same flight does nothing, since the shot is inactive by then. The impact is
// made before the despawn, while the position and stats are still those of this flight.
void Projectile::Kill(bool isForceKill) {
    if (!IsActive()) return;
    if (!isForceKill && _visual.HasImpact)
        EffectManager::CreateImpact(GetNode().Position(), _stats.VisualStats.ImpactScale(), _visual.Color);
    Engine::Pool::Despawn(*this);
}

void Projectile::OnEnable() {
    ProjectileManager::Subscribe(*this);
}

void Projectile::OnDisable() {
    ProjectileManager::Unsubscribe(*this);
    // A shot waiting in the pool should not keep its dealer's item stats alive.
    _strike = {};
}

void Projectile::Update() {
    _lifeTimeCounter += Time::Delta();
    // The tolerance keeps a rounding error in the summed frame times from costing an extra frame.
    if (_lifeTimeCounter + Time::Tolerance >= _stats.BaseStats.LifeTime) return Kill(false);
    if (_visual.Spin != 0.0f) _drawing->SetLocalRotation(_visual.Spin * _lifeTimeCounter);
    if (_currentTarget) SetDirection();
}

void Projectile::FixedUpdate() {
    Node& node = GetNode();
    _positionBeforeStep = node.Position();
    node.SetPosition(_positionBeforeStep + node.Up() * (_stats.BaseStats.MovementSpeed * Time::FixedDelta));
}

// Called each frame while a target is held. Losing the target does not end the flight: the shot
// goes on in its last direction.
void Projectile::SetDirection() {
    if (!_currentTarget->IsActiveInHierarchy() || (_currentTargetIDamageable && _currentTargetIDamageable->IsDead())) {
        _currentTarget = nullptr;
        return;
    }
    if (_lifeTimeCounter + Time::Tolerance < _stats.OptionalStats.TimeDelaySetDirection) return;

    Node& node = GetNode();
    const Vec2 toTarget = _currentTarget->Position() - node.Position();
    if (_stats.BaseStats.Type == ProjectileType::Chase) {
        // The turn is capped in both directions. At 180 degrees per second and a frame of 0.02 s
        // it is at most 3.6 degrees, so a target 90 degrees aside takes about 25 frames to face.
        const float most = _stats.OptionalStats.RotationSpeed * Time::Delta();
        node.SetUp(node.Up().Rotated(std::clamp(Engine::DeltaAngle(node.Up().Angle(), toTarget.Angle()), -most, most)));
    } else {
        // The one-off type turns fully towards the target in one go, then forgets it so that it
        // flies straight from here.
        node.SetUp(toTarget);
        _currentTarget = nullptr;
    }
}

void Projectile::OnTriggerEnter(Engine::Collider& other) {
    Node& touched = other.GetNode();
    if (touched.Layer == Layers::Obstacle) {
        // A hole is a trigger, and shots fly over it.
        if (!other.IsTrigger()) Bounce(other);
    } else if (const auto victim = Victim::Of(touched, _strike.TargetType)) {
        // Touching the same body again before a bounce deals no second hit.
        if (!Engine::Contains(_damaged, &touched)) DamageTarget(*victim);
    }
}

void Projectile::Bounce(const Engine::Collider& wall) {
    // With BounceTimes 2 the shot comes back twice, and the third wall ends it.
    if (_currentBounceTimes >= _stats.BounceTimes) return Kill(false);

    const auto normalAt = [&](Vec2 point) { return Engine::Direction(wall.ClosestPoint(point), point); };
    Node& node = GetNode();
    // A zero normal means that the centre is inside the wall, where the closest point is the
    // centre itself. Going back to the position before the last step usually puts it outside again
    // and yields a usable normal.
    if (normalAt(node.Position()) == Vec2{}) node.SetPosition(_positionBeforeStep);
    const Vec2 normal = normalAt(node.Position());
    // It was fired from inside the wall, and has no side to come back from.
    if (normal == Vec2{}) return Kill(false);

    // One that was fired away from a wall that it touches keeps its way.
    if (Engine::Dot(node.Up(), normal) < 0.0f) node.SetUp(Engine::Reflect(node.Up(), normal));
    ++_currentBounceTimes;
    // After a bounce the same victims can be hit again, but _currentPierceTimes goes on counting
    // across bounces.
    _damaged.clear();
}

void Projectile::DamageTarget(const Victim& victim) {
    // A boss's death clears every shot, this one too, and it may be on another flight before the hit returns.
    const Engine::SpawnRef<Projectile> thisFlight(*this);
    _strike.Hit(victim, _input.Against(victim.Damageable));
    // Nothing below may touch the members once this flight is over, as they could already describe
    // another shot.
    if (!thisFlight.Get()) return;

    _strike.KnockBackEnemy(victim);
    _damaged.emplace_back(victim.Body);
    _strike.ApplyEffect(victim);
    // The count is compared before it is raised: with PierceTimes 2 the first two hits pass
    // through and the third ends the shot.
    if (_currentPierceTimes++ >= _stats.PierceTimes) Kill(false);
}

} // namespace MyScript
