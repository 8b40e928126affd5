/*
 * Derives one active state from a component's own flags and its node's, and keeps the scene's
 * lists, event subscriptions and routines in step with it. Changes go through `RefreshActive`,
 * which calls the hooks only when the result differs.
 */
#include "engine/scene/Component.h"

#include "engine/base/FlatMap.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshActive();
}

void Component::Destroy() {
    Scene::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Asked of the node, because a routine may be started from OnCreate, just before the component becomes active.
    if (!_isEnabled || _isDestroyed || !_node->IsActiveInHierarchy()) return {};
    _hasRoutines = true;
    return Scene::Current()._routines.Start(std::move(routine), *this);
}

void Component::StopRoutines() {
    if (std::exchange(_hasRoutines, false)) Scene::Current()._routines.StopAll(*this);
}

void Component::Create() {
    // The flag is set before the hook runs, so a nested call cannot create it twice.
    if (!std::exchange(_isCreated, true)) OnCreate();
}

void Component::RefreshActive() {
    const bool isActive = _isCreated && _isEnabled && !_isDestroyed && _node->IsActiveInHierarchy();
    // Comes before the early return because a routine started in `OnCreate` can exist while
    // `_isActive` is still false.
    if (!isActive) StopRoutines();
    if (isActive == _isActive) return;

    // Set before the hooks, since `Subscribe` refuses an inactive component: `OnEnable` can
    // listen, `OnDisable` cannot.
    _isActive = isActive;
    if (isActive) {
        Scene::Current().Enlist(*this);
        OnEnable();
    } else {
        Scene::Current().Delist(*this);
        for (const std::size_t channel : _channels) EventBus::Current().Unsubscribe(channel, *this);
        _channels.clear();
        OnDisable();
    }
}

void Component::Skip(Pass pass) {
    // Reached from the empty base updates, so a class without its own is dropped from that pass
    // once called.
    _skipsPass[pass] = true;
    Scene::Current().Delist(*this, pass);
}

void Component::Subscribe(std::size_t channel, EventBus::Handler handler) {
    if (!_isActive || Contains(_channels, channel)) return;
    _channels.push_back(channel);
    EventBus::Current().Subscribe(channel, *this, std::move(handler));
}

void ThrowMissingSingleton(const std::type_info& type) {
    throw std::logic_error(fmt::format("the scene has no {}", type.name()));
}

} // namespace Engine
