/*
 * Collects the contacts of one fixed step and compares them with those of the step before to call
 * the contact hooks. AddTrigger and AddCollision fill _current; Dispatch matches it against
 * _previous, announces the differences and keeps what still touches for the next step. Neither
 * vector may grow while hooks run, since the lists for exits, entries and stays point into them.
 */
#include "engine/physics/ContactTracker.h"

namespace Engine {

bool ContactTracker::Contact::IsCurrent(int side) const {
    // A collider that is off has serial 0, and one switched on again has a higher one, so neither
    // matches the key.
    return Sides[side] && Sides[side]->_serial == Key[side];
}

ContactTracker::PairKey ContactTracker::KeyOf(const Collider& first, const Collider& second) {
    return {std::min(first._serial, second._serial), std::max(first._serial, second._serial)};
}

ContactTracker::Contact& ContactTracker::Add(Collider& first, Collider& second) {
    if (first._serial > second._serial) return Add(second, first);
    return _current.emplace_back(Contact{.Key = KeyOf(first, second), .Sides = {first, second}});
}

void ContactTracker::AddTrigger(Collider& first, Collider& second, float time, bool isOver) {
    Contact& contact = Add(first, second);
    contact.Time = time;
    contact.IsOver = isOver;
}

void ContactTracker::AddCollision(Collider& first, Collider& second, Vec2 point, Vec2 normal) {
    Contact& contact = Add(first, second);
    contact.IsCollision = true;
    contact.Point = point;
    // Stored from side 0 to side 1: if Add swapped the two, a normal of (1, 0) is kept as (-1, 0).
    contact.Normal = contact.Sides[0] == &first ? normal : -normal;
}

bool ContactTracker::WereTouching(const Collider& first, const Collider& second) const {
    // Relies on Dispatch leaving _previous sorted by key. It tells of the step last dispatched,
    // not of contacts added since.
    return std::ranges::binary_search(_previous, KeyOf(first, second), {}, &Contact::Key);
}

bool ContactTracker::HearsCollisions(const Collider& collider) {
    constexpr int Hooks = Component::CollisionEnterHook | Component::CollisionStayHook | Component::CollisionExitHook;
    const auto hears = [](const auto& component) {
        return component->IsActive() && (component->_skippedHooks & Hooks) != Hooks;
    };
    return collider.ReportTo || std::ranges::any_of(collider.GetNode().Components(), hears);
}

void ContactTracker::Dispatch() {
    Classify();
    for (Contact* contact : _exiting) Announce(*contact, Phase::Exit);
    for (Contact* contact : _entering) {
        Announce(*contact, Phase::Enter);
        if (contact->IsOver) Announce(*contact, Phase::Exit);
    }
    for (Contact* contact : _staying) Announce(*contact, Phase::Stay);

    // These have had their exit already; if kept, they could be found missing in the next step and
    // exit again.
    std::erase_if(_current, [](const Contact& contact) { return contact.IsOver; });
    std::swap(_previous, _current);
    _current.clear();
}

void ContactTracker::Classify() {
    // A body in a corner presses on two edges of one collider, which is still one contact.
    std::ranges::sort(_current, {}, &Contact::Key);
    _current.erase(std::ranges::unique(_current, {}, &Contact::Key).begin(), _current.end());

    _exiting.clear();
    _entering.clear();
    _staying.clear();
    auto previous = _previous.begin();
    // Both lists are sorted by key, so one pass pairs them. With (1, 2) and (1, 4) before, and (1,
    // 3) and (1, 4) now, the first exits, (1, 3) enters and (1, 4) stays.
    for (Contact& contact : _current) {
        while (previous != _previous.end() && previous->Key < contact.Key) _exiting.push_back(&*previous++);
        const bool isKnown = previous != _previous.end() && previous->Key == contact.Key;
        // Carried over, so that a side which never heard of the contact hears no exit later.
        if (isKnown) contact.HasEntered = (previous++)->HasEntered;
        (isKnown ? _staying : _entering).push_back(&contact);
    }
    while (previous != _previous.end()) _exiting.push_back(&*previous++);

    // The key breaks ties in time. Collisions keep the default time of 1, and so follow triggers
    // that met earlier in the step.
    std::ranges::sort(_entering, {}, [](const Contact* contact) { return std::tie(contact->Time, contact->Key); });
}

void ContactTracker::Announce(Contact& contact, Phase phase) {
    for (const int side : {0, 1}) {
        const Collider* collider = contact.Sides[side];
        if (!collider) return;
        Announce(contact, phase, side, collider->GetNode());
        const Node* listener = collider->ReportTo;
        if (listener && listener != &collider->GetNode()) Announce(contact, phase, side, *listener);
    }
}

void ContactTracker::Announce(Contact& contact, Phase phase, int side, const Node& audience) {
    // Any hook may pool either side or add components, so everything is asked again before each call.
    const auto isDue = [&] {
        if (!contact.IsCurrent(side)) return false;
        // An exit needs the other collider only to exist, as being switched off may be what ended
        // the contact; enter and stay need it still on.
        return phase == Phase::Exit ? contact.HasEntered[side] && contact.Sides[1 - side] : contact.IsCurrent(1 - side);
    };
    const int stayHook = contact.IsCollision ? Component::CollisionStayHook : Component::TriggerStayHook;

    for (std::size_t i = 0; i < audience.Components().size(); ++i) {
        Component& component = *audience.Components()[i];
        if (!component.IsActive() || (phase == Phase::Stay && (component._skippedHooks & stayHook))) continue;
        if (!isDue()) return;

        contact.HasEntered[side] = true;
        Collider& other = *contact.Sides[1 - side];
        if (contact.IsCollision) {
            // Hooks get a normal away from the other collider, which for side 0 is the stored one
            // reversed.
            CallCollisionHook(component, phase, {other, contact.Point, side == 0 ? -contact.Normal : contact.Normal});
        } else {
            CallTriggerHook(component, phase, other);
        }
    }
}

void ContactTracker::CallTriggerHook(Component& component, Phase phase, Collider& other) {
    switch (phase) {
        case Phase::Enter: return component.OnTriggerEnter(other);
        case Phase::Stay: return component.OnTriggerStay(other);
        case Phase::Exit: return component.OnTriggerExit(other);
    }
}

void ContactTracker::CallCollisionHook(Component& component, Phase phase, const Collision& collision) {
    switch (phase) {
        case Phase::Enter: return component.OnCollisionEnter(collision);
        case Phase::Stay: return component.OnCollisionStay(collision);
        case Phase::Exit: return component.OnCollisionExit(collision);
    }
}

} // namespace Engine
