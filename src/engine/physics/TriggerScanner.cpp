/*
 * Sweeps each trigger along its way through the step and reports to the ContactTracker what it
 * ends in or has passed. StartNewcomers and then StartBodies fix where the ways begin, and Scan,
 * after the solver, turns those starts into travel. It then searches layer by layer, pulling a
 * trigger back if an obstacle stops it. The lists of targets and touches are scratch space,
 * refilled for each layer and each gathering.
 */
#include "engine/physics/TriggerScanner.h"

namespace Engine {
namespace {

/// Nothing flies this far in one step, so such a collider was put there and has met nothing on the way.
constexpr float LongestSweep = 4.0f;

constexpr std::array Kinds{Collider::Solid, Collider::Trigger};

} // namespace

void TriggerScanner::StartNewcomers() {
    for (const auto kind : Kinds) {
        _index.ForEach(kind, [](Collider& collider) {
            // The others keep the start that the last scan left, so moves of their nodes since
            // then count as travel.
            if (!collider._sweepStart) collider._sweepStart = collider.Anchor();
        });
    }
}

void TriggerScanner::StartBodies() {
    for (const auto kind : Kinds) {
        _index.ForEach(kind, [](Collider& collider) {
            if (collider.ActiveBody()) collider._sweepStart = collider.Anchor();
        });
    }
}

void TriggerScanner::Scan() {
    // Every travel must be known before the first search, since Examine works with the travel of
    // both sides.
    for (const auto kind : Kinds) {
        for (auto& group : _index.Groups(kind)) MeasureTravel(group);
    }
    for (int layer = 0; layer < LayerCount; ++layer) {
        const auto& triggers = _index.GroupOf(layer, Collider::Trigger).Members;
        if (triggers.empty()) continue;
        ChooseTargets(layer);
        for (Collider* trigger : triggers) Scan(*trigger);
    }
}

void TriggerScanner::MeasureTravel(ColliderIndex::Group& group) {
    float longestSquared = 0.0f;
    for (Collider* collider : group.Members) {
        const Vec2 anchor = collider->Anchor();
        // Leaves the present anchor as the start of the next way. A collider without a start has
        // travelled nothing.
        const Vec2 travel = anchor - std::exchange(collider->_sweepStart, anchor).value_or(anchor);
        collider->_travel = travel.LengthSquared() <= LongestSweep * LongestSweep ? travel : Vec2{};
        longestSquared = std::max(longestSquared, collider->_travel.LengthSquared());
    }
    group.LongestTravel = std::sqrt(longestSquared);
}

void TriggerScanner::ChooseTargets(int layer) {
    // Of two layers of triggers the fuller one searches the other, so that its own tree need not be kept up.
    const auto rank = [this](int of) { return std::pair(_index.GroupOf(of, Collider::Trigger).Members.size(), of); };

    _targets.clear();
    for (int other = 0; other < LayerCount; ++other) {
        if (!(_matrix[layer] & MaskOf(other))) continue;
        _targets.push_back(&_index.GroupOf(other, Collider::Solid));
        // With 50 triggers on layer 2 and 3 on layer 5, layer 2 searches layer 5 and not the
        // reverse. Equal sizes fall back on the layer number, so just one side searches, and a
        // layer always searches itself.
        if (rank(other) <= rank(layer)) _targets.push_back(&_index.GroupOf(other, Collider::Trigger));
    }
    std::erase_if(_targets, [](const auto* group) { return group->Members.empty(); });
}

void TriggerScanner::Scan(Collider& trigger) {
    Gather(trigger);
    if (const Touch* stop = FirstStop(trigger)) {
        // Copied out because the second Gather clears the list that `stop` points into.
        Collider* const obstacle = stop->Other;
        // A travel of (2, 0) stopped at 0.25 overshoots by (1.5, 0), which leaves (0.5, 0).
        const Vec2 overshoot = trigger._travel * (1.0f - stop->Time);
        trigger.GetNode().SetPosition(trigger.GetNode().Position() - overshoot);
        trigger._travel -= overshoot;
        trigger._sweepStart = trigger.Anchor();

        // What lay beyond the stop was never met, so the touches are gathered again for the
        // shortened way.
        Gather(trigger);
        // The obstacle is reported by itself, as the trigger halts just short of it and may not
        // overlap it.
        std::erase_if(_touches, [&](const Touch& touch) { return touch.Other == obstacle; });
        _contacts.AddTrigger(trigger, *obstacle, 1.0f, true);
    }

    for (const Touch& touch : _touches) {
        // Passing counts only for a new touch; otherwise leaving a collider would report it once
        // more.
        if (touch.EndsInside || (touch.HasPassed && !_contacts.WereTouching(trigger, *touch.Other)))
            _contacts.AddTrigger(trigger, *touch.Other, touch.Time, !touch.EndsInside);
    }
}

void TriggerScanner::Gather(Collider& trigger) {
    _touches.clear();
    for (const Shape& shape : trigger.WorldShapes()) {
        // The shapes stand at the end of the way, so the bounds reach backwards. Growing them by
        // the group's longest travel also finds colliders that crossed the way and moved on.
        const Rect way = shape.Bounds(-trigger._travel);
        for (ColliderIndex::Group* group : _targets) {
            ColliderIndex::Search(*group, way.Grown(group->LongestTravel), [&](Collider& other, const Shape& theirs) {
                Examine(trigger, shape, other, theirs);
            });
        }
    }
}

void TriggerScanner::Examine(const Collider& trigger, const Shape& shape, Collider& other, const Shape& otherShape) {
    // Two triggers of one layer would find each other, so the one with the lower serial reports
    // the pair.
    const bool isTheirsToFind = other.IsTrigger() && other._layer == trigger._layer && other._serial < trigger._serial;
    if (isTheirsToFind || !trigger.MayTouch(other)) return;

    // The other is taken as standing still at its end: a trigger that moves 3 after one that moves
    // 1 sweeps 2.
    const Vec2 travel = trigger._travel - other._travel;
    const auto impact = Sweep(shape.Moved(-travel), travel, otherShape);
    if (!impact) return;

    // Colliders of several shapes come here once for each pair that is near, and all results merge
    // into one touch.
    auto touch = std::ranges::find(_touches, &other, &Touch::Other);
    if (touch == _touches.end()) touch = _touches.insert(touch, {&other});

    // A sweep also reports a trigger that is a hair short of arriving. That one enters in the next step.
    const Gap gap = GapBetween(shape, otherShape);
    touch->Time = std::min(touch->Time, impact->Fraction);
    touch->StartsInside |= impact->StartsInside;
    touch->EndsInside |= gap.Width <= 0.0f;
    // The normal points from the other towards the trigger, so travel along it at the end means
    // the trigger is moving away, on the far side.
    touch->HasPassed |= Dot(gap.Normal, travel) > 0.0f;
}

const TriggerScanner::Touch* TriggerScanner::FirstStop(const Collider& trigger) const {
    const Touch* first = nullptr;
    for (const Touch& touch : _touches) {
        const Collider& other = *touch.Other;
        if (other.IsTrigger() || !(trigger.StoppedBy & MaskOf(other._layer))) continue;
        // An obstacle it started in or was already touching does not stop it, so it can get out.
        if (touch.StartsInside || _contacts.WereTouching(trigger, other)) continue;
        if (!first || touch.Time < first->Time) first = &touch;
    }
    return first;
}

} // namespace Engine
