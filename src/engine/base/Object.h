#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Names an object without keeping it alive. The slot's generation moves on when the object goes.
class ObjectId {
public:
    bool IsAlive() const { return _generation != 0 && _generations[_index] == _generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    static inline constinit std::vector<std::uint32_t> _generations;
    static inline constinit std::vector<std::uint32_t> _freeIndexes;

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// Anything that a `Ref` can point at, or that can own a listener, a timer or a tween.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }

private:
    ObjectId _id;
};

} // namespace Engine
