#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Batch.h"

namespace Engine {

struct AtlasRegion {
    /// What it covers: for a drawing in shares of its box, for a glyph in font sizes from the pen.
    Rect Extent;
    Rect Uv;

    Vec2 UvAt(Vec2 point) const {
        const Vec2 offset = point - Extent.Min;
        return Uv.Min + Uv.Size() * Vec2{offset.X / Extent.Width(), offset.Y / Extent.Height()};
    }
};

/// The one texture that everything is drawn from. A drawing or glyph is rasterised when it is first asked for at about
/// a size, so what the atlas holds follows the screen's density. When it is full it flushes the batch and starts again,
/// larger if it can. A region is therefore good only until the next is asked for.
class Atlas {
public:
    enum class Variant { Plain, Silhouette, Outline };

    Atlas(SDL_Renderer& renderer, Batch& batch);

    /// `size` is the pixels that the whole drawing is about to cover. A region with nothing to show has no extent.
    AtlasRegion Drawing(Sprite sprite, Vec2 size, Variant variant = Variant::Plain);
    AtlasRegion Glyph(char32_t character, float size, float grow);

    /// A spot of solid white, for plain shapes.
    Vec2 White() const { return _white; }

    void Reset() { Restart(_side); }

private:
    struct Shelf {
        int Top;
        int Height;
        int UsedWidth = 0;
    };

    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };

    void Restart(int side);
    AtlasRegion Store(std::uint64_t key, const Bitmap& bitmap, Vec2 pixelsPerExtent);
    Rect Upload(const Bitmap& bitmap);
    std::optional<Vec2i> FindRoom(Vec2i size);

    SDL_Renderer& _renderer;
    Batch& _batch;
    std::unique_ptr<SDL_Texture, TextureDeleter> _texture;
    int _side = 0;
    int _largestSide = 0;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, AtlasRegion> _regions;
    Vec2 _white;
};

} // namespace Engine
