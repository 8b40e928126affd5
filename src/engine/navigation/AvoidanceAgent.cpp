#include "engine/navigation/AvoidanceAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// How much free way a heading needs, in world units.
constexpr float LookAhead = 0.6f;

// A swerve is counted in notches away from the straight line, anticlockwise.
constexpr float NotchDegrees = 15.0f;
constexpr int WidestSwerve = 8;

/// Up to here a swerve still brings the agent nearer; a wider one is a detour.
constexpr int WidestApproach = 4;

/// Changing sides has to save this many notches, or an agent would dither behind whoever is in its way.
constexpr int SideLoyalty = 4;

/// Seconds of detours and waiting after which an agent takes the ring round its target to be closed, and queues.
constexpr float Patience = 4.0f;

/// It stays impatient for longer than the last few steps into the queue take.
constexpr float LongestGrudge = Patience + 1.0f;

/// An agent that has stopped stands this long, so that it does not twitch at every gap that opens.
constexpr float ShortestWait = 0.3f;

constexpr float DecisionInterval = 0.1f;
constexpr float TurnDegreesPerSecond = 600.0f;

/// Starting and stopping take no time.
Vec2 TurnedTowards(Vec2 heading, Vec2 wanted, float maxDegrees) {
    if (heading == wanted || heading == Vec2{} || wanted == Vec2{}) return wanted;
    const float turn = DeltaAngle(heading.Angle(), wanted.Angle());
    return std::abs(turn) <= maxDegrees ? wanted : heading.Rotated(std::copysign(maxDegrees, turn));
}

Vec2 Swerved(Vec2 straight, int notches) {
    static const auto turns = [] {
        std::array<Vec2, WidestSwerve + 1> table;
        for (int i = 0; i <= WidestSwerve; ++i) table[i] = Vec2::FromAngle(NotchDegrees * static_cast<float>(i));
        return table;
    }();
    const Vec2 turn = turns[std::abs(notches)];
    return straight * turn.X + straight.Perpendicular() * (notches < 0 ? -turn.Y : turn.Y);
}

/// Away from those that are already too close, and harder the closer they are.
Vec2 Elbowing(std::span<const Crowd::Neighbour> neighbours) {
    Vec2 push;
    for (const auto& [offset, velocity, reach] : neighbours) {
        if (offset.LengthSquared() < reach * reach) push -= offset.Normalized() * (1.0f - offset.Length() / reach);
    }
    return push.ClampedTo(0.5f);
}

} // namespace

void AvoidanceAgent::SetTarget(Vec2 point, float desiredSpeed, float maxSpeed) {
    _target = point;
    _speed = std::min(desiredSpeed, maxSpeed);
}

Vec2 AvoidanceAgent::CalculateMovementDelta(Vec2 position, float deltaTime) {
    if (!IsUnderWay()) {
        _heading = {};
        _decidesAt = 0.0;
    }
    _lastAskedFrame = Time::FrameCount();
    if (_speed <= 0.0f) return {};

    if (Time::Now() >= _decidesAt) Decide(position);
    _heading = TurnedTowards(_heading, _wanted, TurnDegreesPerSecond * deltaTime);
    return _heading * std::min(_speed * deltaTime, Distance(position, _target));
}

Vec2 AvoidanceAgent::Velocity() const {
    return IsUnderWay() ? _heading * _speed : Vec2{};
}

bool AvoidanceAgent::IsUnderWay() const {
    return Time::FrameCount() - _lastAskedFrame <= 1;
}

void AvoidanceAgent::OnEnable() {
    _heading = {};
    _timeHeldUp = 0.0f;
    _decidesAt = 0.0;
    Navigation::Instance()._crowd.Add(*this);
}

void AvoidanceAgent::OnDisable() {
    Navigation::Instance()._crowd.Remove(*this);
}

void AvoidanceAgent::Decide(Vec2 position) {
    const auto neighbours = Navigation::Instance()._crowd.Around(*this, position, LookAhead);
    const Vec2 straight = Direction(position, _target);
    const auto swerve = ChooseSwerve(straight, neighbours);
    const float duration = swerve ? DecisionInterval : ShortestWait;
    _decidesAt = Time::Now() + duration - Time::Tolerance;
    _wanted = swerve ? (Swerved(straight, *swerve) + Elbowing(neighbours)).Normalized() : Vec2{};

    const auto stands = [](const Crowd::Neighbour& other) { return other.Velocity == Vec2{}; };
    if (swerve == 0 && std::ranges::none_of(neighbours, stands)) {
        _timeHeldUp = std::max(0.0f, _timeHeldUp - duration);
    } else if (!swerve || std::abs(*swerve) > WidestApproach) {
        _timeHeldUp = std::min(_timeHeldUp + duration, LongestGrudge);
    }
    if (swerve && *swerve != 0) _favouredSide = *swerve > 0 ? 1 : -1;
}

std::optional<int> AvoidanceAgent::ChooseSwerve(Vec2 straight, std::span<const Crowd::Neighbour> neighbours) const {
    const int widest = _timeHeldUp < Patience ? WidestSwerve : WidestApproach;
    const auto isFree = [&](int notches) { return IsFree(Swerved(straight, notches), straight, neighbours); };
    for (int cost = 0; cost <= widest + SideLoyalty; ++cost) {
        if (cost <= widest && isFree(cost * _favouredSide)) return cost * _favouredSide;
        const int otherWay = (SideLoyalty - cost) * _favouredSide;
        if (cost > SideLoyalty && isFree(otherWay)) return otherWay;
    }
    return std::nullopt;
}

bool AvoidanceAgent::IsFree(Vec2 heading, Vec2 straight, std::span<const Crowd::Neighbour> neighbours) const {
    return std::ranges::none_of(neighbours, [&](const Crowd::Neighbour& other) {
        // Whoever walks behind gives way.
        if (other.Velocity != Vec2{} && Dot(other.Offset, straight) <= 0.0f) return false;

        const Vec2 way = (heading - other.Velocity / _speed) * LookAhead;
        const float approach = Dot(way, other.Offset);
        if (approach <= 0.0f) return false;
        const Vec2 closest = way * std::min(1.0f, approach / way.LengthSquared());
        return DistanceSquared(closest, other.Offset) < other.Reach * other.Reach;
    });
}

} // namespace Engine
