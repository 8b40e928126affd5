#pragma once

#include <array>
#include <typeinfo>

#include "engine/base/EventBus.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider;
class Node;
struct Collision;

/// A piece of a node's behaviour. It is active while it is enabled and its node is active in the hierarchy.
///
/// Its constructor runs before it has a node. The hooks then come in this order: `OnCreate` once, when the whole
/// template around it is built, active or not; `OnEnable` whenever it becomes active; `OnStart` once, before its first
/// update; the updates; `OnDisable` whenever it stops being active; `OnDestroy` once, at the end of a frame.
///
/// The hooks are private here so that nobody calls the empty ones, which is how the scene learns whom it can skip.
/// A class that is meant to be derived from makes its own overrides protected.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActive() const { return _isActive; }

    /// Takes this component off its node at the end of the frame.
    void Destroy();

    /// Does nothing while the component is not active.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

protected:
    /// Subscribes until this component is disabled, so it belongs in `OnEnable`. A component has one handler for each
    /// type of event: listening to a type again has no effect.
    template <class Self, class Event>
    void Listen(void (Self::*handler)(const Event&)) {
        Subscribe(EventBus::ChannelOf<Event>(), [handler](Object& self, const void* event) {
            (static_cast<Self&>(self).*handler)(*static_cast<const Event*>(event));
        });
    }

    /// The handler takes the event, or nothing: Listen<GameManagerResetGame>([this] { Clear(); });
    template <class Event, class Handler>
    requires std::is_class_v<Handler>
    void Listen(Handler handler) {
        Subscribe(EventBus::ChannelOf<Event>(), [handler](Object&, [[maybe_unused]] const void* event) {
            if constexpr (std::is_invocable_v<Handler, const Event&>) {
                handler(*static_cast<const Event*>(event));
            } else {
                handler();
            }
        });
    }

private:
    friend class ContactTracker;
    friend class Node;
    friend class Scene;

    enum Pass { FixedPass, UpdatePass, LatePass, PassCount };
    enum ContactHook : std::uint8_t {
        TriggerStayHook = 1,
        CollisionEnterHook = 2,
        CollisionStayHook = 4,
        CollisionExitHook = 8
    };
    static constexpr int Unlisted = -1;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void FixedUpdate() { Skip(FixedPass); }
    virtual void Update() { Skip(UpdatePass); }
    virtual void LateUpdate() { Skip(LatePass); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// After `Node::WatchTransform`: the world transform has changed since it was last read. Only take note here.
    virtual void OnMoved() {}

    // Sent to the components of a collider's node. `Collider` says when.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) { _skippedHooks |= TriggerStayHook; }
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) { _skippedHooks |= CollisionEnterHook; }
    virtual void OnCollisionStay(const Collision&) { _skippedHooks |= CollisionStayHook; }
    virtual void OnCollisionExit(const Collision&) { _skippedHooks |= CollisionExitHook; }

    void Create();
    void RefreshActive();
    void Skip(Pass pass);
    void Subscribe(std::size_t channel, EventBus::Handler handler);

    Node* _node = nullptr;
    std::vector<std::size_t> _channels;
    std::array<int, PassCount> _passSlots{Unlisted, Unlisted, Unlisted};
    std::array<bool, PassCount> _skipsPass{};
    std::uint8_t _skippedHooks = 0;
    bool _isEnabled = true;
    bool _isActive = false;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    bool _hasRoutines = false;
};

[[noreturn]] void ThrowMissingSingleton(const std::type_info& type);

/// A component that a scene has one of. It is reachable from its construction on, so before any `OnCreate` of the
/// template that it is part of.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!_instance) ThrowMissingSingleton(typeid(T));
        return static_cast<T&>(*_instance);
    }

    static bool HasInstance() { return _instance != nullptr; }

protected:
    Singleton() { _instance = this; }
    ~Singleton() override { _instance = nullptr; }

private:
    static inline Singleton* _instance = nullptr;
};

} // namespace Engine
