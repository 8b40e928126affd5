#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Interned.h"
#include "engine/base/Rect.h"

struct SDL_Surface;

namespace Engine {

struct Rgba {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Pixels on their way to the atlas, top row first. Alpha is not multiplied in.
struct Bitmap {
    Vec2i Size;
    std::vector<Rgba> Pixels;

    /// Where the top left pixel lies from the drawing's top left corner, or from a glyph's pen.
    Vec2i Offset;

    static Bitmap Filled(Vec2i size, Rgba color);

    /// Empty when there is no surface.
    static Bitmap From(const SurfacePointer& surface);

    Rgba& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Size.X + x)]; }
    Rgba At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Size.X + x)]; }

    /// White where the drawing is solid. Faint parts, such as a ground shadow or a glow, are left out.
    Bitmap Silhouette() const;

    /// White, fatter all round by `radius` pixels, and with a clear margin.
    Bitmap Grown(float radius) const;

    /// With each edge repeated one pixel outwards, so that filtering never reads a neighbour in the atlas.
    Bitmap Extruded() const;

    void Premultiply();
};

namespace Art {
/// Empty for a drawing that cannot be read.
Bitmap Rasterise(Sprite sprite, int width);
} // namespace Art

namespace Font {
Bitmap Rasterise(char32_t character, int size);
} // namespace Font

} // namespace Engine
