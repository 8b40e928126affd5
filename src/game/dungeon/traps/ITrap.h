#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace Engine {
class Animator;
}

namespace MyScript {

/// A fitting that hurts the hero and nobody else. Its room switches it on and off.
class ITrap : public Engine::Component {
public:
    /// Works the damage and the interval out afresh, from the floor, the difficulty and the rooms cleared so far.
    void Initialization(DungeonRoomManager& room);
    virtual void SetActive(bool isActive) = 0;

    const TrapType Type;
    float Damage = 10.0f;
    float ActivationInterval = 1.5f;
    Ref<DungeonRoomManager> RoomManager;

protected:
    explicit ITrap(TrapType type) : Type(type) {}

    /// Gives a part of the trap a clip of the dungeon's that plays while the trap works.
    Engine::Animator& Animate(Node& part, std::string_view clip);
    void SetWorking(bool isWorking) const;

    /// The interval give or take a fifth, so that no two traps keep time.
    float NextInterval() const;

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    std::vector<Engine::Animator*> _animators;
};

/// A trap that strikes, holds for an interval, rests for another, and strikes again.
class PulsingTrap : public ITrap {
public:
    void SetActive(bool isActive) override;

protected:
    using ITrap::ITrap;

    /// The end of this animator's strike sets the trap's pace.
    void KeepTimeBy(Engine::Animator& animator);

private:
    Engine::Routine HoldAndRest();
};

} // namespace MyScript
