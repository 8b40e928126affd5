#pragma once

#include <string>

#include "engine/base/Interned.h"
#include "engine/base/Vec2.h"

/// What can be known of a drawing without a window.
namespace Engine::Art {

/// View-box units in one world unit.
inline constexpr float UnitsPerCell = 64.0f;

std::string PathOf(Sprite sprite);

/// The size of the drawing's view box. It is zero for "none", and for a missing or broken file, which is reported
/// once and then drawn as nothing.
Vec2 BoxOf(Sprite sprite);

/// Its natural size in the world.
inline Vec2 SizeOf(Sprite sprite) {
    return BoxOf(sprite) / UnitsPerCell;
}

/// Throws `AssetError` unless the drawing can be read and shows something.
void Verify(Sprite sprite);

} // namespace Engine::Art
