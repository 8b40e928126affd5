/*
 * Casts a series of warning lines and lets a beam, a charge or both go off along each when its
 * warning ends. A routine on the ability manager paces the series, while the firing happens in the
 * callback given to each line. The enemy is braced from the first line until the routine ends, and
 * OnCancelled releases it if the routine is cut short.
 */
#include "game/characters/enemy/abilities/EnemyAbilityLineCast.h"

#include "engine/actors/CharacterOrientation.h"
#include "engine/actors/Controller.h"
#include "engine/scene/Time.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyCollision.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/enemy/abilities/BeamScript.h"
#include "game/characters/enemy/abilities/CastingLine.h"
#include "game/characters/enemy/abilities/ChargeScript.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"

namespace MyScript {

void EnemyAbilityLineCast::HandleUsingAbility() {
    ++CastTimes;
    _manager.StartRoutine(CreateLineCast());
}

void EnemyAbilityLineCast::OnCancelled() {
    SetBraced(false);
    // A charge is an object of its own and may be under way at this point, so its passing state is
    // lifted here as well.
    _enemy.EnemyCollision->SetPassing(false);
}

Engine::Routine EnemyAbilityLineCast::CreateLineCast() {
    const Ref<Node> target = _enemy.Target();
    // Taken once for the whole series, so the lines of a spread keep even gaps while the target
    // moves.
    const float baseAngle = target ? (target->Position() - _enemy.GetPosition()).Angle() : 0.0f;
    const float chargeSeconds = _stats.ChargeStats ? _stats.ChargeStats->ChargeDuration : 0.0f;
    SetBraced(true);

    for (int i = 0; i < _stats.Quantity; ++i) {
        if (target) _enemy.Orientation->Face(target->Position());
        // Cleared for each line, or a charge that ended during the last wait would let the
        // following line through at once.
        _canCastNextLine = false;
        if (const auto direction = DirectionOf(i, baseAngle)) CreateAndInitializeCastingLine(*direction);
        if (i + 1 == _stats.Quantity) break;

        // With a delay of 0.5 and a charge of 1 second, the next line follows after about 1.5
        // seconds, or sooner if a charge ends first. The tolerance keeps a frame that falls just
        // short of the due time from costing another one.
        const double due = Engine::Time::Now() + _stats.TimeDelayBetweenCasts + chargeSeconds - Engine::Time::Tolerance;
        while (!_canCastNextLine && Engine::Time::Now() < due) co_await Engine::NextFrame();
    }

    // The last line still has its warning and its act ahead: a warning of 1 second and a beam of 2
    // hold the enemy for 3. With neither beam nor charge the use ends right after the last line is
    // placed.
    if (_stats.BeamStats || _stats.ChargeStats) {
        const float lastAct = _stats.BeamStats ? _stats.BeamStats->BeamDuration : chargeSeconds;
        co_await Engine::WaitSeconds(_stats.Time + lastAct);
    }
    SetBraced(false);
    OnAbilityUsed();
}

std::optional<Vec2> EnemyAbilityLineCast::DirectionOf(int index, float baseAngle) const {
    using enum EnemyAbilityLineCastStatsSo::LineCastType;

    const Vec2 position = _enemy.GetPosition();
    if (_stats.LineType == Random) return Direction(position, KorvUtils::GetRandomPosition(position, 1.0f));
    // Four lines with a base angle of 30 degrees point to 30, 120, 210 and 300.
    if (_stats.LineType == Spread)
        return Vec2::FromAngle(baseAngle + 360.0f * static_cast<float>(index) / static_cast<float>(_stats.Quantity));
    if (const Node* target = _enemy.Target()) return Direction(position, target->Position());
    // The caller then draws no line for this turn, but still keeps to the pace of the series.
    return std::nullopt;
}

void EnemyAbilityLineCast::CreateAndInitializeCastingLine(Vec2 direction) {
    const bool isOnlyCharge = _stats.ChargeStats && !_stats.BeamStats;
    const Vec2 start =
        isOnlyCharge ? _enemy.EnemyCollision->GetColliderCenterPosition() : _enemy.ShotTransform->Position();
    // Direction and start are fixed when the warning is drawn, so the beam runs along the line
    // shown even if the target has moved since.
    const auto fire = [this, direction, start] {
        if (_stats.BeamStats) CreateBeam(direction, start);
        if (_stats.ChargeStats) CreateCharge(direction);
    };

    CastingLine& line =
        Engine::Pool::Spawn(EnemyManager::Instance().CastingLinePrefab, start, &GetManager::GetEffectContainer());
    line.Initialization(fire, start, direction, _stats.LineWidth, _stats.LineLength, _stats.Time);
    Keep(line);
}

void EnemyAbilityLineCast::CreateBeam(Vec2 direction, Vec2 position) const {
    Engine::Pool::Spawn(EnemyManager::Instance().BeamScriptPrefab, position, &GetManager::GetEffectContainer())
        .Initialization(position, direction, _enemy, *_stats.BeamStats);
}

void EnemyAbilityLineCast::CreateCharge(Vec2 direction) {
    ChargeScript& charge = Engine::Pool::Spawn(EnemyManager::Instance().ChargePrefab, _enemy.GetPosition(),
                                               &GetManager::GetEffectContainer());
    // Connected anew for each charge, since EndCharge empties the signal.
    charge.OnChargeEnd.Connect(*this, [this] { _canCastNextLine = true; });
    charge.Initialization(direction, _enemy, *_stats.ChargeStats);
}

/// A braced caster is not knocked off the line that it has drawn.
void EnemyAbilityLineCast::SetBraced(bool isBraced) const {
    _enemy.EnemyAnimation->Hold(EnemyPose::Channel, isBraced);
    _enemy.Controller->FreeMovement = !isBraced;
}

} // namespace MyScript
