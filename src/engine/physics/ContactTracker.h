#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Is told what touches in each step, and turns the difference from the step before into calls of the contact hooks.
class ContactTracker {
public:
    /// `time` runs from 0 to 1 through the step. A contact that is over by the step's end enters and exits at once.
    void AddTrigger(Collider& first, Collider& second, float time, bool isOver);

    /// The normal points from the first collider to the second.
    void AddCollision(Collider& first, Collider& second, Vec2 point, Vec2 normal);

    bool WereTouching(const Collider& first, const Collider& second) const;

    /// Whether any component would do something about this collider's collisions.
    static bool HearsCollisions(const Collider& collider);

    void Dispatch();

private:
    enum class Phase { Enter, Stay, Exit };

    /// The serials of the two colliders, lower first.
    using PairKey = std::array<std::uint64_t, 2>;

    struct Contact {
        PairKey Key;
        std::array<Ref<Collider>, 2> Sides;
        std::array<bool, 2> HasEntered{};
        float Time = 1.0f;
        Vec2 Point;
        Vec2 Normal;
        bool IsCollision = false;
        bool IsOver = false;

        /// Whether that side's collider has stayed on since the contact was found.
        bool IsCurrent(int side) const;
    };

    static PairKey KeyOf(const Collider& first, const Collider& second);

    Contact& Add(Collider& first, Collider& second);
    void Classify();
    static void Announce(Contact& contact, Phase phase);
    static void Announce(Contact& contact, Phase phase, int side, const Node& audience);
    static void CallTriggerHook(Component& component, Phase phase, Collider& other);
    static void CallCollisionHook(Component& component, Phase phase, const Collision& collision);

    std::vector<Contact> _previous;
    std::vector<Contact> _current;
    std::vector<Contact*> _exiting;
    std::vector<Contact*> _entering;
    std::vector<Contact*> _staying;
};

} // namespace Engine
