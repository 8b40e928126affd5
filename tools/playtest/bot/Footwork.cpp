#include "playtest/bot/Footwork.h"

#include <ranges>

#include "game/characters/MyCharacterMovement.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDash.h"
#include "game/core/GetManager.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

constexpr int Directions = 16;

/// Each direction is followed for this long, and checked at this many moments.
constexpr float Foresight = 0.5f;
constexpr int Moments = 5;

/// Between the hero's middle and a danger's edge: what is a hit, and what is too close for comfort.
constexpr float HitGap = 0.35f;
constexpr float SafeGap = 0.9f;

// Against a whole wish, which counts 1.
constexpr float HarmCost = 5.0f;
constexpr float TightnessCost = 0.5f;
constexpr float TrapCost = 0.35f;
constexpr float TurnCost = 0.06f;

/// When even the best way hurts this much it is time to dash, which a player thinks of only so often in a look.
constexpr float HarmToDash = 0.55f;
constexpr float ChanceToDash = 0.4f;

// A player minds only the nearest few dangers, and every two seconds or so keeps its thumb where it is for a moment.
constexpr std::size_t DangersInMind = 5;
constexpr float ChanceToLapse = 0.05f;
constexpr float ThumbWobbleDegrees = 10.0f;

const Player& Hero() {
    return *GetManager::Player();
}

Vec2 DirectionNumber(int number) {
    return Vec2::FromAngle(360.0f * static_cast<float>(number) / Directions);
}

} // namespace

void Footwork::Move(Vec2 wish, float caution) {
    Notice();
    if (IsDistracted()) return;

    Option best{.Direction = wish.Normalized()};
    if (!_dangers.empty() && caution > 0.0f) {
        best = Weigh({}, wish, caution);
        for (int number = 0; number < Directions; ++number)
            best = std::ranges::min(best, Weigh(DirectionNumber(number), wish, caution), {}, &Option::Cost);
    }

    const bool dashes =
        best.Harm * caution > HarmToDash && Hero().PlayerDash->Cooldown.IsReady() && _random.Value() < ChanceToDash;
    _heading = dashes ? SafestDash() : best.Direction;
    _thumbs.Steer(_heading.Rotated(_random.Range(-ThumbWobbleDegrees, ThumbWobbleDegrees)));
    if (dashes) _thumbs.Dash();
}

void Footwork::Notice() {
    const Vec2 position = Hero().GetPosition();
    const float reach = Hero().GetMyCharacterMovement().WalkSpeed * Foresight + SafeGap;
    _dangers = _eyes.Look(position);
    std::erase_if(_dangers, [&](const Danger& danger) {
        return danger.DistanceTo(position, 0.0f) > reach + danger.Velocity.Length() * Foresight;
    });
    std::ranges::stable_sort(_dangers, {}, [&](const Danger& danger) { return danger.DistanceTo(position, 0.0f); });
    if (_dangers.size() > DangersInMind) _dangers.resize(DangersInMind);
}

bool Footwork::IsDistracted() {
    if (_distractedLooks > 0) return --_distractedLooks > 0;
    if (!_dangers.empty() && _random.Value() < ChanceToLapse) _distractedLooks = _random.Range(3, 8);
    return _distractedLooks > 0;
}

Footwork::Option Footwork::Weigh(Vec2 direction, Vec2 wish, float caution) const {
    const Vec2 start = Hero().GetPosition();
    const float stride = std::max(Hero().GetMyCharacterMovement().WalkSpeed * Foresight, HitGap);
    const float way = direction == Vec2{} ? 0.0f : FloorMap::FreeWay(start, direction, stride);

    Option option{direction};
    for (int moment = 1; moment <= Moments; ++moment) {
        const float share = static_cast<float>(moment) / Moments;
        option.Harm += HarmAt(start + direction * std::min(stride * share, way), Foresight * share) / Moments;
    }

    const FloorMap::Cell end = _map.At(start + direction * way);
    const float risk = option.Harm * HarmCost + end.Tightness * TightnessCost + (end.IsTrapped ? TrapCost : 0.0f);
    const float gain = Dot(direction, wish) * std::sqrt(way / stride);
    option.Cost = risk * caution - gain + Distance(direction, _heading) * TurnCost;
    return option;
}

/// Deeper inside is worse, so that the way out of a wide blast shows from anywhere in it.
float Footwork::HarmAt(Vec2 point, float seconds) const {
    constexpr float HarmPerDepth = 0.3f;

    float harm = 0.0f;
    for (const Danger& danger : _dangers) {
        const float gap = danger.DistanceTo(point, seconds);
        if (gap < SafeGap)
            harm += danger.Weight * (InverseLerp(SafeGap, HitGap, gap) + std::max(-gap, 0.0f) * HarmPerDepth);
    }
    return harm;
}

Vec2 Footwork::SafestDash() const {
    const Vec2 start = Hero().GetPosition();
    const PlayerDash& dash = *Hero().PlayerDash;
    const auto risk = [&](Vec2 direction) {
        const Vec2 end = start + direction * FloorMap::FreeWay(start, direction, dash.DashDistance);
        return HarmAt(end, dash.DashDuration) * HarmCost + _map.At(end).Tightness * TightnessCost;
    };
    return std::ranges::min(std::views::iota(0, Directions) | std::views::transform(DirectionNumber), {}, risk);
}

} // namespace Playtest
