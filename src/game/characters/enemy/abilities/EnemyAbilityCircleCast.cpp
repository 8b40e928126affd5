/*
 * Places warning circles one after another, on the enemy itself or scattered around its target,
 * each with an explosion for when it has filled. A living enemy runs the placing on its ability
 * manager and keeps each circle, so that both end with the ability. A death cast runs on the
 * EnemyManager, with the strike and the position taken beforehand, and so can outlast the enemy.
 */
#include "game/characters/enemy/abilities/EnemyAbilityCircleCast.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/enemy/EnemyStrike.h"
#include "game/characters/enemy/abilities/AbilityEffects.h"
#include "game/characters/enemy/abilities/CastingCircle.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {
namespace {

using Stats = EnemyAbilityCircleCastStatsSo;

EnemyStrike StrikeOf(const Enemy& enemy, const Stats& stats) {
    return EnemyStrike(enemy, stats.ExplosionStats ? stats.ExplosionStats->DamageMultiplier : 1.0f);
}

/// Null for a circle that is aimed at a target that is not there.
CastingCircle* PlaceCircle(const Stats& stats, int index, const EnemyStrike& strike, Vec2 caster, const Node* target) {
    if (!stats.IsSelfCast && !target) return nullptr;
    const Vec2 centre =
        stats.IsSelfCast ? caster : KorvUtils::GetRandomPosition(target->Position(), stats.RandomOffset);

    // Circles that go off together are heard once.
    const bool isHeard = index == 0 || stats.TimeDelayBetweenCasts > 0.0f;
    // The strike and the centre are copied in, because the caster may have moved or gone by the
    // time the circle is full. The explosion is held by reference and so relies on the
    // configuration outliving the circle.
    const auto explode = [&explosion = stats.ExplosionStats, strike, centre, isHeard] {
        if (!explosion) return;
        ShowBlast(explosion->Effect, centre, explosion->Radius);
        explosion->CameraShakeStats.Trigger();
        if (isHeard) SoundManager::PlaySound(SoundType::Explosion);
        strike.HitCircle(centre, explosion->Radius);
    };
    return &CastingCircle::Place(centre, stats.CircleRadius, stats.Time, explode);
}

/// Knows nothing of the enemy, which may be living its next life before this is over.
Engine::Routine CastFromTheGrave(const Stats* stats, EnemyStrike strike, Vec2 grave, Ref<Node> target) {
    for (int i = 0; i < stats->Quantity; ++i) {
        PlaceCircle(*stats, i, strike, grave, target);
        co_await Engine::WaitSeconds(stats->TimeDelayBetweenCasts);
    }
}

} // namespace

void EnemyAbilityCircleCast::HandleUsingAbility() {
    if (!_stats.UseOnDeath && !_enemy.Target()) return;
    ++CastTimes;
    if (_stats.UseOnDeath) {
        // The ability manager stops its routines when the enemy is disabled, which would cut a
        // death cast short after its first circles.
        EnemyManager::Instance().StartRoutine(
            CastFromTheGrave(&_stats, StrikeOf(_enemy, _stats), _enemy.GetPosition(), _enemy.Target()));
    } else {
        _manager.StartRoutine(CreateCircleCast());
    }
}

Engine::Routine EnemyAbilityCircleCast::CreateCircleCast() {
    for (int i = 0; i < _stats.Quantity; ++i) {
        // Strike, position and target are read again for each circle, so later ones follow an
        // enemy or a target that has moved.
        if (auto* circle = PlaceCircle(_stats, i, StrikeOf(_enemy, _stats), _enemy.GetPosition(), _enemy.Target()))
            Keep(*circle);
        co_await Engine::WaitSeconds(_stats.TimeDelayBetweenCasts);
    }
}

} // namespace MyScript
