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

/// Seconds of detour after which an agent takes the ring round its target to be closed, and queues.
constexpr float Patience = 3.0f;

/// An agent that has stopped stands this long, so that it does not twitch at every gap that opens.
constexpr float ShortestWait = 0.3f;

constexpr float TurnSharpness = 12.0f;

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
    if (Velocity() == Vec2{}) _heading = {};
    _lastAskedFrame = Time::FrameCount();
    if (_speed <= 0.0f) return {};

    if (Time::Now() >= _waitsUntil) Steer(position, deltaTime);
    return _heading * std::min(_speed * deltaTime, Distance(position, _target));
}

Vec2 AvoidanceAgent::Velocity() const {
    return Time::FrameCount() - _lastAskedFrame <= 1 ? _heading * _speed : Vec2{};
}

void AvoidanceAgent::OnEnable() {
    _heading = {};
    _detourTime = 0.0f;
    _waitsUntil = 0.0;
    Navigation::Instance()._crowd.Add(*this);
}

void AvoidanceAgent::OnDisable() {
    Navigation::Instance()._crowd.Remove(*this);
}

void AvoidanceAgent::Steer(Vec2 position, float deltaTime) {
    const auto neighbours = Navigation::Instance()._crowd.Around(*this, position, LookAhead);
    const Vec2 straight = Direction(position, _target);
    const auto swerve = ChooseSwerve(straight, neighbours);
    if (!swerve) {
        _heading = {};
        _waitsUntil = Time::Now() + ShortestWait;
        return;
    }

    if (*swerve != 0) _favouredSide = *swerve > 0 ? 1 : -1;
    if (std::abs(*swerve) > WidestApproach) {
        // Running out of patience costs extra, so that the last few steps into the queue do not win it back.
        _detourTime += deltaTime;
        if (_detourTime >= Patience) _detourTime += 1.0f;
    } else if (*swerve == 0) {
        _detourTime = std::max(0.0f, _detourTime - deltaTime);
    }

    const Vec2 wanted = (Swerved(straight, *swerve) + Elbowing(neighbours)).Normalized();
    const bool turnsOnTheSpot = Dot(_heading, wanted) <= -0.5f;
    _heading = turnsOnTheSpot ? wanted : Lerp(_heading, wanted, Damping(TurnSharpness, deltaTime)).Normalized();
}

std::optional<int> AvoidanceAgent::ChooseSwerve(Vec2 straight, std::span<const Crowd::Neighbour> neighbours) const {
    const int widest = _detourTime < Patience ? WidestSwerve : WidestApproach;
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
