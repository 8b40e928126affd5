#pragma once

#include <vector>

namespace Engine {

/// A smooth line through keyframes, which never overshoots them and is flat beyond its ends.
/// Two keyframes give a straight line.
class Curve {
public:
    struct Key {
        float Time;
        float Value;
    };

    Curve() = default;

    /// The keys' times must rise.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    float SlopeAfter(std::size_t key) const;
    float TangentAt(std::size_t key) const;

    std::vector<Key> _keys;
};

} // namespace Engine
