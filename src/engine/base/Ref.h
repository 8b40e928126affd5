#pragma once

#include <concepts>
#include <cstddef>

#include "engine/base/Object.h"

namespace Engine {

[[noreturn]] void ThrowAbsentRef();

/// A pointer that reads as null once its object is gone. Using an absent one throws, and never touches freed memory.
/// `T` may be an interface of an object, and need only be declared where the reference is merely stored or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : _object(object), _id(object ? IdOf(*object) : ObjectId{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : _object(&object), _id(IdOf(object)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    ObjectId Id() const { return _id; }

    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_id.IsAlive()) ThrowAbsentRef();
        return _object;
    }

private:
    template <class U>
    static ObjectId IdOf(U& object) {
        return dynamic_cast<const Object&>(object).Id();
    }

    T* _object = nullptr;
    ObjectId _id;
};

} // namespace Engine
