/*
 * Runs the one live scene: it holds the services that the static accessors hand out, and each
 * frame calls hooks, routines, timers, tweens and phase signals in a fixed order. A component
 * waits in _unstarted until RunStarts moves it into the per-pass lists that RunPass walks. Leaving
 * a list only blanks a slot, and doomed nodes and components are freed near the frame's end, so
 * hooks can do either in mid-pass. The accessors dereference _current, so they need a live Scene.
 */
#include "engine/scene/Scene.h"

namespace Engine {

EventBus& EventBus::Current() {
    return Scene::Current()._bus;
}
const Input& Input::Current() {
    return Scene::Current()._input;
}
Pool& Pool::Current() {
    return Scene::Current()._pool;
}
Random& Random::Shared() {
    return Scene::Current()._sharedRandom;
}
// Has its own generator, so drawing from it does not shift the sequence that Shared gives for a
// seed.
Random& Random::Cosmetic() {
    return Scene::Current()._cosmeticRandom;
}
Time& Time::Current() {
    return Scene::Current()._time;
}

Scene::Scene(std::uint64_t seed, const FrameInput& first)
    : _sharedRandom(seed), _cosmeticRandom(~seed), _root(new Node("Scene")) {
    if (_current) throw std::logic_error("a scene is already running");
    _current = this;
    _input.Apply(first);
    _root->_isBuilt = true;
    _root->_isActiveInHierarchy = true;
    _pool._storage = &_root->AddChild("Pool");
    _pool._storage->SetActive(false);
}

Scene::~Scene() {
    // Pooled objects go first, as everything does that was made after the services it uses.
    _pool._storage->SetAsLastSibling();
    Retire(*_root);
    _routines = {};
    _root.reset();
    // Cleared last, because last hooks may still reach the services through the accessors.
    _current = nullptr;
}

void Scene::RunFrame(const FrameInput& input) {
    _isInFrame = true;
    _input.Apply(input);
    _time.BeginFrame(input.Elapsed);
    _phases.Input.Emit();

    // RunPass does this too, but starting here lets OnStart place nodes before RunFixedStep
    // records where they stand.
    RunStarts();
    while (_time.TakeFixedStep()) RunFixedStep();
    RunPass(Component::UpdatePass, &Component::Update);

    _routines.ResumeDue();
    _timers.Advance();
    _tweens.Advance();
    _pool.DespawnDue();
    _phases.Animation.Emit();

    RunPass(Component::LatePass, &Component::LateUpdate);
    _phases.Layout.Emit();
    _routines.ResumeAtFrameEnd();
    DestroyDoomed();

    _isInFrame = false;
    _phases.Commit.Emit();
}

void Scene::Enlist(Component& component) {
    if (!component._isStarted) {
        _unstarted.emplace_back(component);
        return;
    }
    // RunStarts sets _isStarted and calls again to get here. Each slot is the component's index in
    // that pass.
    for (int pass = 0; pass < Component::PassCount; ++pass) {
        if (component._skipsPass[pass]) continue;
        component._passSlots[pass] = static_cast<int>(_passes[pass].size());
        _passes[pass].push_back(&component);
    }
}

void Scene::Delist(Component& component) {
    for (const auto pass : {Component::FixedPass, Component::UpdatePass, Component::LatePass}) Delist(component, pass);
}

void Scene::Delist(Component& component, Component::Pass pass) {
    const int slot = std::exchange(component._passSlots[pass], Component::Unlisted);
    // Blanked rather than erased, which would shift the components behind it under a running loop
    // and falsify their slots.
    if (slot != Component::Unlisted) _passes[pass][slot] = nullptr;
}

void Scene::RunStarts() {
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        // The flag is set only for an active component, so one skipped here can still start if it
        // is queued again.
        if (!component || !component->_isActive || std::exchange(component->_isStarted, true)) continue;
        Enlist(*component);
        component->OnStart();
    }
    _unstarted.clear();
}

void Scene::RunPass(Component::Pass pass, void (Component::*hook)()) {
    RunStarts();

    // Whoever joins during the pass waits for the next one, and whoever leaves is a gap until the pass is over.
    auto& components = _passes[pass];
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) (component->*hook)();
    }
    if (std::erase(components, nullptr) == 0) return;
    // With A, a gap and C, C moves from index 2 to 1, and its slot must follow or Delist would
    // blank the wrong entry.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->_passSlots[pass] = static_cast<int>(i);
}

void Scene::RunFixedStep() {
    std::erase_if(_interpolated, [](const Ref<Node>& node) { return !node; });
    for (Node* node : _interpolated) {
        if (node->IsActiveInHierarchy()) node->_stepStart = node->Position();
    }

    RunPass(Component::FixedPass, &Component::FixedUpdate);
    _phases.Physics.Emit();

    // Nothing travels this far in one step, so such a node was placed there and must not be drawn on its way.
    constexpr float LongestStride = 1.5f;
    for (Node* node : _interpolated) {
        if (!node || !node->IsActiveInHierarchy()) continue;
        const Vec2 movement = node->Position() - node->_stepStart;
        // A step of (1, 1) has squared length 2, under 2.25, and is kept; (2, 0) has 4 and counts
        // as no movement.
        node->_stepMovement = movement.LengthSquared() < LongestStride * LongestStride ? movement : Vec2{};
    }
}

void Scene::DestroyDoomed() {
    // By index, because a last hook may doom more.
    for (std::size_t i = 0; i < _doomedNodes.size(); ++i) {
        Node* node = _doomedNodes[i];
        if (!node) continue;
        Retire(*node);
        std::erase(node->_parent->_children, node);
        delete node;
    }
    _doomedNodes.clear();

    // Components come second, so one that went with its node already reads as null. A node doomed
    // by a hook in this loop waits for the next frame.
    for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
        Component* component = _doomedComponents[i];
        if (!component) continue;
        Retire(*component);
        std::erase_if(component->_node->_components, [&](const auto& owned) { return owned.get() == component; });
    }
    _doomedComponents.clear();
}

void Scene::Retire(Component& component) {
    // Set before the hook, so that OnDestroy runs at most once even if it leads back here.
    if (std::exchange(component._isDestroyed, true)) return;
    component.RefreshActive();
    if (component._isCreated) component.OnDestroy();
}

void Scene::Retire(Node& node) {
    // Newest first. A last hook may pool something out of the tree, which spares it, or spawn something into it.
    for (std::vector<Component*> living;; living.clear()) {
        // Gathered first, since hooks may change the tree. Rounds repeat until nothing living is
        // left inside.
        node.ForEachComponent([&](Component& component) {
            if (!component._isDestroyed) living.push_back(&component);
        });
        if (living.empty()) return;
        for (auto component = living.rbegin(); component != living.rend(); ++component) {
            if ((*component)->_node->IsInside(node)) Retire(**component);
        }
    }
}

} // namespace Engine
