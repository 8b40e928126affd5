#include "engine/base/Curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (!(time > _keys.front().Time)) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::Time) - _keys.begin());
    const Key& from = _keys[next - 1];
    const float elapsed = time - from.Time;
    const float t = elapsed / (_keys[next].Time - from.Time);

    // A cubic Hermite segment, written as the straight line plus a bend that is exactly 0 when there is none.
    const float slope = SlopeAfter(next - 1);
    const float bend = (1.0f - t) * ((1.0f - t) * (TangentAt(next - 1) - slope) - t * (TangentAt(next) - slope));
    return from.Value + elapsed * (slope + bend);
}

float Curve::SlopeAfter(std::size_t key) const {
    return (_keys[key + 1].Value - _keys[key].Value) / (_keys[key + 1].Time - _keys[key].Time);
}

float Curve::TangentAt(std::size_t key) const {
    if (key == 0) return SlopeAfter(0);
    const float before = SlopeAfter(key - 1);
    if (key + 1 == _keys.size()) return before;

    // The harmonic mean is what keeps a rising curve rising between its keys.
    const float after = SlopeAfter(key);
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

} // namespace Engine
