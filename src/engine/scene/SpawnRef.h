#pragma once

#include "engine/scene/Pool.h"

namespace Engine {

/// Refers to one life of a pooled component: it reads as null while that is inactive, and ever after it is reused.
template <class T>
class SpawnRef {
public:
    SpawnRef() = default;
    SpawnRef(T& spawned) : _component(spawned), _spawnCount(Pool::SpawnCount(spawned.GetNode())) {}

    T* Get() const {
        T* component = _component.Get();
        const bool isSameLife = component && Pool::SpawnCount(component->GetNode()) == _spawnCount;
        return isSameLife && component->IsActive() ? component : nullptr;
    }

private:
    Ref<T> _component;
    std::uint32_t _spawnCount = 0;
};

} // namespace Engine
