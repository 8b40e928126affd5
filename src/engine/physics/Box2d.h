/*
 * Converts vectors and boxes between the engine's types and those of box2d, component by component
 * and without scaling.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/base/Rect.h"

namespace Engine {

inline b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.X, vector.Y};
}

inline b2AABB ToBox2d(const Rect& box) {
    return {ToBox2d(box.Min), ToBox2d(box.Max)};
}

inline Vec2 FromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace Engine
