/*
 * Prepares pixels for the atlas by converting surfaces to tightly packed RGBA and deriving new
 * bitmaps from their alpha. Growing stamps a round brush along the rim of a shape and keeps the
 * strongest alpha at each pixel. The results that gain a margin or border move their offset by the
 * same amount, so the picture stays in place. Premultiplying changes the bitmap itself and belongs
 * at the end, because the other steps expect plain colours.
 */
#include "engine/render/Bitmap.h"

#include <SDL_surface.h>

namespace Engine {
namespace {

// Clear pixels are white, so that filtering plain colours across an edge does not mix in black.
constexpr Rgba ClearWhite{255, 255, 255, 0};

/// Only the rim of a shape can reach further than the shape's other pixels.
bool IsOnRim(const Bitmap& bitmap, int x, int y) {
    if (x == 0 || y == 0 || x == bitmap.Size.X - 1 || y == bitmap.Size.Y - 1) return true;
    // The four alphas combine to 255 only if each is 255, so a single neighbour that is not fully
    // solid puts the pixel on the rim.
    return (bitmap.At(x - 1, y).A & bitmap.At(x + 1, y).A & bitmap.At(x, y - 1).A & bitmap.At(x, y + 1).A) != 255;
}

struct Dab {
    Vec2i Offset;

    /// How much of a pixel's alpha is lost on the way here. Below zero, it gains.
    int Loss;
};

std::vector<Dab> RoundBrush(float radius, int reach) {
    std::vector<Dab> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Loss rises by 255 for each pixel beyond the radius, which gives a soft edge. At
            // radius 2, a distance of 2 loses nothing, an offset of (2, 1) loses 60, and a
            // distance of 3 loses everything and is left out.
            const int loss = RoundToInt((Vec2i{x, y}.ToVec2().Length() - radius) * 255.0f);
            if (loss < 255) brush.push_back({{x, y}, loss});
        }
    }
    return brush;
}

// Keeps the larger alpha and never adds, so overlapping dabs do not build up. Negative values
// change nothing.
void Cover(Rgba& pixel, int alpha) {
    if (alpha > pixel.A) pixel.A = static_cast<std::uint8_t>(alpha < 255 ? alpha : 255);
}

} // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Bitmap Bitmap::Filled(Vec2i size, Rgba color) {
    return {size, std::vector(static_cast<std::size_t>(size.X * size.Y), color)};
}

Bitmap Bitmap::From(const SurfacePointer& surface) {
    if (!surface) return {};
    Bitmap bitmap = Filled({surface->w, surface->h}, {});
    // Source rows may be padded, hence the surface's own pitch, while the bitmap's rows have no
    // gaps.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), surface->w * static_cast<int>(sizeof(Rgba)));
    return bitmap;
}

Bitmap Bitmap::Silhouette() const {
    Bitmap silhouette = *this;
    for (Rgba& pixel : silhouette.Pixels) {
        // Alpha up to 127 vanishes and the rest is stretched over the full range: 128 becomes 1,
        // 191 becomes 127, and 255 stays.
        const int alpha = 2 * pixel.A - 255;
        pixel = ClearWhite;
        Cover(pixel, alpha);
    }
    return silhouette;
}

Bitmap Bitmap::Grown(float radius) const {
    // Dabs reach less than one pixel past the radius, so this margin keeps every stamp inside the
    // new bitmap. A radius of 2.5 gives a margin of 4, and 10 by 10 pixels become 18 by 18.
    const int margin = CeilToInt(radius) + 1;
    Bitmap grown = Filled(Size + Vec2i{margin, margin} * 2, ClearWhite);
    grown.Offset = Offset - Vec2i{margin, margin};

    const std::vector<Dab> brush = RoundBrush(radius, margin);
    for (int y = 0; y < Size.Y; ++y) {
        for (int x = 0; x < Size.X; ++x) {
            const int alpha = At(x, y).A;
            Cover(grown.At(x + margin, y + margin), alpha);
            if (alpha == 0 || !IsOnRim(*this, x, y)) continue;
            for (const Dab& dab : brush)
                Cover(grown.At(x + margin + dab.Offset.X, y + margin + dab.Offset.Y), alpha - dab.Loss);
        }
    }
    return grown;
}

Bitmap Bitmap::Extruded() const {
    Bitmap extruded = Filled(Size + Vec2i{2, 2}, {});
    extruded.Offset = Offset - Vec2i{1, 1};
    for (int y = 0; y < extruded.Size.Y; ++y) {
        // Clamping repeats the first and last rows: for three rows, the source runs 0, 0, 1, 2, 2.
        // The bitmap must have at least one pixel.
        const auto row = Pixels.begin() + std::clamp(y - 1, 0, Size.Y - 1) * Size.X;
        extruded.At(0, y) = row[0];
        std::copy_n(row, Size.X, &extruded.At(1, y));
        extruded.At(Size.X + 1, y) = row[Size.X - 1];
    }
    return extruded;
}

void Bitmap::Premultiply() {
    for (Rgba& pixel : Pixels) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100. A second pass
        // would darken the colours again.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
        if (pixel.A != 255) pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
    }
}

} // namespace Engine
