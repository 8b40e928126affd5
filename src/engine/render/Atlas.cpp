/*
 * Keeps one texture filled with rasterised drawings and glyphs and tells callers which part of it
 * to sample. A request is rounded to a coarse resolution and packed into a key. A known key
 * returns its stored region, and a new one is rasterised, padded, given room on a shelf and
 * uploaded. When no shelf has room, the atlas flushes the batch it shares its texture with, makes
 * a new texture and forgets every region, so coordinates held from before no longer apply.
 */
#include "engine/render/Atlas.h"

#include <stdexcept>
#include <utility>

#include <SDL_render.h>
#include <fmt/format.h>

#include "engine/render/Art.h"

namespace Engine {
namespace {

constexpr int FirstSide = 2048;
constexpr int LargestSide = 4096;

/// Of one drawing, in pixels. With its outline it still fits an empty atlas.
constexpr float LongestDrawing = 1920.0f;

/// In view-box units: as wide as the drawings' own ink line.
constexpr float OutlineWidth = 2.5f;

/// Pixels for a cell of a drawing or for a font size. Steps this coarse keep things that swell and shrink from filling
/// the atlas, and each gives tiles a whole number of pixels.
constexpr std::array Resolutions{4, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512};

/// Small things are rasterised finer than they are shown, which keeps them sharp when they lie between pixels.
int ResolutionFor(float pixels) {
    // Asks for up to 1.3 times the shown size, but the extra stops at 192: 40 pixels ask for 52
    // and get 64, 160 ask for 192, and 200 ask for just 200 and get 256.
    const float wanted = std::max(pixels, std::min(pixels * 1.3f, 192.0f));
    // The search stops before the last entry, so anything above 384 yields 512 instead of running
    // off the end.
    return *std::lower_bound(Resolutions.begin(), Resolutions.end() - 1, wanted);
}

// The fields must not overlap: the resolution has 16 bits and the variant 15. Drawings put in a
// width of at most 1920, and glyphs at most 96 grow steps.
std::uint64_t KeyOf(bool isGlyph, std::uint64_t id, std::uint64_t resolution, std::uint64_t variant) {
    return id << 32 | resolution << 16 | variant << 1 | (isGlyph ? 1 : 0);
}

} // namespace

void Atlas::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Atlas::Atlas(SDL_Renderer& renderer, Batch& batch) : _renderer(renderer), _batch(batch) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    _largestSide = limit == 0 ? LargestSide : std::clamp(limit, FirstSide, LargestSide);
    Restart(FirstSide);
}

// With a box of 128 by 64 shown at 96 by 48, a cell covers 48 pixels, which rounds up to 64, so
// the scale is 1 and the bitmap is 128 wide.
AtlasRegion Atlas::Drawing(Sprite sprite, Vec2 size, Variant variant) {
    const Vec2 box = Art::BoxOf(sprite);
    if (box == Vec2{}) return {};
    const int resolution = ResolutionFor(Art::UnitsPerCell * std::max(size.X / box.X, size.Y / box.Y));
    const float scale =
        std::min(static_cast<float>(resolution) / Art::UnitsPerCell, LongestDrawing / std::max(box.X, box.Y));
    const int width = std::max(1, RoundToInt(box.X * scale));

    const std::uint64_t key = KeyOf(false, sprite.Index(), width, static_cast<std::uint64_t>(variant));
    if (const auto known = _regions.find(key); known != _regions.end()) return known->second;

    Bitmap bitmap = Art::Rasterise(sprite, width);
    // The silhouette comes before the growing, or faint shadows and glows would get an outline
    // too.
    if (variant != Variant::Plain) bitmap = bitmap.Silhouette();
    if (variant == Variant::Outline) bitmap = bitmap.Grown(OutlineWidth * scale);
    // The height is left unrounded here, so that extents keep the box's true proportions.
    return Store(key, bitmap, box * (static_cast<float>(width) / box.X));
}

AtlasRegion Atlas::Glyph(char32_t character, float size, float grow) {
    constexpr float GrowSteps = 96.0f;
    const int resolution = ResolutionFor(size);
    // Growth is stored in 96ths of the font size, so one entry serves nearby sizes. Size 30 grown
    // by 3 gives 10 steps, which at resolution 48 is a radius of 5 pixels.
    const int steps = RoundToInt(Clamp01(grow / size) * GrowSteps);

    const std::uint64_t key = KeyOf(true, character, resolution, steps);
    if (const auto known = _regions.find(key); known != _regions.end()) return known->second;

    const float radius = static_cast<float>(steps * resolution) / GrowSteps;
    return Store(key, Font::Rasterise(character, resolution).Grown(radius), Vec2i{resolution, resolution}.ToVec2());
}

void Atlas::Restart(int side) {
    // Waiting triangles carry coordinates into the old texture and must be drawn before it is
    // destroyed.
    _batch.Flush();
    _texture.reset(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side));
    if (!_texture) throw std::runtime_error(fmt::format("cannot make the atlas: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
    _batch.SetTexture(*_texture);

    _side = side;
    _shelves.clear();
    _regions.clear();
    // This goes last, because the upload needs the new side, empty shelves and the batch's blend
    // mode. The centre of a two by two patch has white on all sides, so filtering finds no other
    // colour.
    _white = Upload(Bitmap::Filled({2, 2}, {255, 255, 255, 255})).Centre();
}

// An empty bitmap is remembered as an empty region, so it is not rasterised again. The entry is
// written only after the upload, which may clear the map. An outline of 136 pixels at offset -4,
// around a box 128 wide, extends from -0.03125 to 1.03125.
AtlasRegion Atlas::Store(std::uint64_t key, const Bitmap& bitmap, Vec2 pixelsPerExtent) {
    AtlasRegion region;
    if (!bitmap.Pixels.empty()) {
        const auto toExtent = [&](Vec2i pixel) {
            return Vec2{pixel.ToVec2().X / pixelsPerExtent.X, pixel.ToVec2().Y / pixelsPerExtent.Y};
        };
        region = {{toExtent(bitmap.Offset), toExtent(bitmap.Offset + bitmap.Size)}, Upload(bitmap)};
    }
    return _regions[key] = region;
}

Rect Atlas::Upload(const Bitmap& bitmap) {
    Bitmap padded = bitmap.Extruded();
    if (_batch.IsPremultiplied()) padded.Premultiply();

    std::optional<Vec2i> corner = FindRoom(padded.Size);
    if (!corner) {
        // The restart calls back into this method for its white patch, which finds room at once in
        // the empty atlas. At the largest side the new texture is merely as big as the last. If
        // the bitmap still does not fit, `value()` throws.
        Restart(std::min(_side * 2, _largestSide));
        corner = FindRoom(padded.Size);
    }
    const SDL_Rect area{corner.value().X, corner.value().Y, padded.Size.X, padded.Size.Y};
    SDL_UpdateTexture(_texture.get(), &area, padded.Pixels.data(), padded.Size.X * static_cast<int>(sizeof(Rgba)));

    // The region leaves out the border that was added for filtering. `_side` is read only now,
    // since a restart may have changed it.
    const Vec2i inside = *corner + Vec2i{1, 1};
    const auto side = static_cast<float>(_side);
    return {inside.ToVec2() / side, (inside + bitmap.Size).ToVec2() / side};
}

// Shelves are stacked downwards and filled from left to right. A bitmap 30 high first looks for a
// shelf 30 to 40 high. Room is taken by the call itself, as the old used width becomes the left
// edge.
std::optional<Vec2i> Atlas::FindRoom(Vec2i size) {
    const auto findShelf = [&](int tallest) {
        return std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
            return shelf.Height >= size.Y && shelf.Height <= tallest && shelf.UsedWidth + size.X <= _side;
        });
    };
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;

    // A snug shelf wastes least, then a new one, then any.
    auto shelf = findShelf(size.Y * 4 / 3);
    if (shelf == _shelves.end())
        shelf = top + size.Y <= _side ? _shelves.insert(_shelves.end(), {top, size.Y}) : findShelf(_side);
    if (shelf == _shelves.end()) return std::nullopt;
    return Vec2i{std::exchange(shelf->UsedWidth, shelf->UsedWidth + size.X), shelf->Top};
}

} // namespace Engine
