/*
 * Gathers what could hurt the hero into glances and hands them out late. Each Look opens a new
 * glance, lets the three LookAt methods fill it through Note, and returns the dangers of the
 * oldest glance kept, moved on by their velocity. Note compares with the glance before to work out
 * that velocity and to carry over whether a thing is overlooked, so Look has to be called at a
 * steady pace for the delay to hold.
 */
#include "playtest/bot/Eyes.h"

#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/enemy/abilities/CastingCircle.h"
#include "game/characters/enemy/abilities/CastingLine.h"
#include "game/core/GetManager.h"
#include "game/dungeon/traps/TrapSaw.h"
#include "game/dungeon/traps/TrapSpike.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

// At five frames a look this makes 15 frames, a quarter of a second at 60 frames a second.
constexpr std::size_t LooksToReact = 3;
constexpr float SightRadius = 8.0f;

/// Anything faster has jumped, or is a pooled thing in a new life.
constexpr float FastestMotion = 25.0f;

constexpr float ChanceToMissShot = 0.15f;
constexpr float ChanceToMissWarning = 0.05f;

constexpr float BodyWeight = 0.6f;
constexpr float ShotWeight = 1.5f;

Danger Disc(Vec2 centre, float radius, float weight) {
    return {.From = centre, .To = centre, .Radius = radius, .Weight = weight};
}

Danger DiscOf(const Collider& collider, float weight) {
    const Rect bounds = collider.Bounds();
    return Disc(bounds.Centre(), std::max(bounds.Width(), bounds.Height()) * 0.5f, weight);
}

} // namespace

float Danger::DistanceTo(Vec2 point, float seconds) const {
    // Moves the point back against the motion instead of moving the danger forward, which gives
    // the same gap.
    const Vec2 offset = point - Velocity * seconds - From;
    // A disc has no length, and the division below would be by zero.
    if (From == To) return offset.Length() - Radius;
    const Vec2 along = To - From;
    // For a line from (0, 0) to (4, 0) with radius 0.5 and a point at (5, 0), the share of 20 / 16
    // is clamped to 1, so the gap is 1 - 0.5 = 0.5.
    return Distance(offset, along * Clamp01(Dot(offset, along) / along.LengthSquared())) - Radius;
}

std::vector<Danger> Eyes::Look(Vec2 hero) {
    _glances.push_back({.Time = Time::Now()});
    LookAtEnemies();
    LookAtWarnings();
    LookAtShotsAndTraps(hero);
    // Four glances stay, so the front one is three looks old. Until that many exist, the very
    // first is used and the delay is shorter.
    if (_glances.size() > LooksToReact + 1) _glances.pop_front();

    std::vector<Danger> dangers;
    const auto age = static_cast<float>(Time::Now() - _glances.front().Time);
    for (auto [thing, sighting] : _glances.front().Sightings) {
        if (sighting.IsOverlooked) continue;
        Danger& danger = dangers.emplace_back(sighting.Seen);
        danger.From += danger.Velocity * age;
        danger.To += danger.Velocity * age;
    }
    return dangers;
}

void Eyes::LookAtEnemies() {
    for (const Enemy* enemy : EnemyManager::ActiveEnemies()) {
        if (enemy->EnemyHealth->IsDead()) continue;
        const bool isMelee = enemy->EnemyStatsSo->RangeType == EnemyRangeType::Melee;
        // A melee enemy is dangerous as far as it can strike, any other only where its body is.
        const float reach = isMelee ? enemy->EnemyDamage->DamageStats.AttackRange : enemy->HitCollider->WorldRadius();
        Note(*enemy, Disc(enemy->GetPosition(), reach, BodyWeight));
    }
}

void Eyes::LookAtWarnings() {
    for (const Node* effect : GetManager::GetEffectContainer().Children()) {
        const auto* warning = effect->Find<Telegraph>();
        if (!warning || !warning->IsActive() || warning->IsDead()) continue;
        if (const auto* circle = effect->Find<CastingCircle>()) {
            Note(*warning, Disc(effect->Position(), circle->Radius(), 1.0f), ChanceToMissWarning);
        } else {
            const auto& lane = effect->Get<LineRenderer>();
            Note(*warning, {.From = lane.Start, .To = lane.End, .Radius = lane.Width * 0.5f}, ChanceToMissWarning);
        }
    }
}

void Eyes::LookAtShotsAndTraps(Vec2 hero) {
    std::vector<Collider*> found;
    Physics::OverlapCircle(hero, SightRadius, {MaskOf(Layers::EnemyProjectile) | MaskOf(Layers::Floor)}, found);
    for (const Collider* collider : found) {
        const Node& node = collider->GetNode();
        if (node.Layer == Layers::EnemyProjectile) {
            Note(*collider, DiscOf(*collider, ShotWeight), ChanceToMissShot);
        } else if (collider->ReportTo && collider->ReportTo->Find<TrapSaw>()) {
            Note(*collider, DiscOf(*collider, 1.0f));
        } else if (node.Find<TrapSpike>()) {
            // Each plate is noted under its own animator, so that the plates of one trap do not
            // overwrite each other.
            for (const Node* plate : node.Children()) Note(plate->Get<Animator>(), Disc(plate->Position(), 0.5f, 0.5f));
        }
    }
}

void Eyes::Note(const Component& thing, Danger danger, float chanceToOverlook) {
    // The newest glance is the one being filled, so the previous one is second from the end.
    const Glance* last = _glances.size() > 1 ? &_glances[_glances.size() - 2] : nullptr;
    const Sighting* before = last ? last->Sightings.Find(&thing) : nullptr;
    if (before && Time::Now() > last->Time) {
        const Vec2 velocity = (danger.From - before->Seen.From) / static_cast<float>(Time::Now() - last->Time);
        if (velocity.Length() < FastestMotion) danger.Velocity = velocity;
    }
    // The dice are thrown only when a thing was not in the previous glance; after that the verdict
    // stays with it. The key is just an address and is never followed, so the thing may be gone by
    // the time its glance is read.
    _glances.back().Sightings[&thing] = {danger, before ? before->IsOverlooked : _random.Value() < chanceToOverlook};
}

} // namespace Playtest
