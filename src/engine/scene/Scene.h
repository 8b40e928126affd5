#pragma once

#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/scene/Countdown.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace Engine {

class Painter;

/// The tree of nodes and the frame that drives it. There is one at a time, and it needs no window: the host, or a
/// test, hands it each frame's input. Nothing of a scene survives it, so the next one starts clean.
class Scene {
public:
    /// Where the engine's services take their turn in a frame, in this order.
    struct Phases {
        Signal<> Input;     ///< Before any hook.
        Signal<> Physics;   ///< In each fixed step, after `FixedUpdate`.
        Signal<> Animation; ///< After `Update`, routines, timers and tweens.
        Signal<> Layout;    ///< After `LateUpdate`.
        Signal<> Commit;    ///< Last, after destruction.

        /// Outside the frame, and only when a screen draws it: over the finished world.
        Signal<Painter&> Overlay;
    };

    /// `first` gives the wall clock and the screen's size as they are while the scene is built.
    explicit Scene(std::uint64_t seed, const FrameInput& first = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current() { return *_current; }

    void RunFrame(const FrameInput& input);
    bool IsInFrame() const { return _isInFrame; }

    Node& Root() { return *_root; }
    Phases& On() { return _phases; }
    CountdownList& Timers() { return _timers; }
    CountdownList& Tweens() { return _tweens; }

private:
    friend class Component;
    friend class EventBus;
    friend class Input;
    friend class Node;
    friend class Pool;
    friend class Random;
    friend class Time;

    void Enlist(Component& component);
    void Delist(Component& component);
    void Delist(Component& component, Component::Pass pass);

    void RunStarts();
    void RunPass(Component::Pass pass, void (Component::*hook)());
    void RunFixedStep();
    void DestroyDoomed();
    static void Retire(Component& component);
    static void Retire(Node& node);

    static inline Scene* _current = nullptr;

    EventBus _bus;
    Input _input;
    Time _time;
    Random _sharedRandom;
    Random _cosmeticRandom;
    Phases _phases;
    Pool _pool;
    RoutineScheduler _routines;
    CountdownList _timers;
    CountdownList _tweens;

    std::array<std::vector<Component*>, Component::PassCount> _passes;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Component*> _refreshStack;
    std::vector<Ref<Node>> _interpolated;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    bool _isInFrame = false;

    std::unique_ptr<Node> _root;
};

} // namespace Engine
