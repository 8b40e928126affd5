#include "engine/render/Art.h"

#include <optional>

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Assets.h"

namespace Engine::Art {
namespace {

/// A width of 0 gives one pixel for each unit.
Bitmap Load(Sprite sprite, int width) {
    const std::string svg = Assets::Read(PathOf(sprite));
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    Bitmap bitmap = Bitmap::From(SurfacePointer(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr));
    if (bitmap.Pixels.empty()) throw AssetError(fmt::format("{}: is not a drawing that can be read", PathOf(sprite)));
    return bitmap;
}

} // namespace

std::string PathOf(Sprite sprite) {
    return fmt::format("art/{}.svg", sprite.Name());
}

Vec2 BoxOf(Sprite sprite) {
    static std::vector<std::optional<Vec2>> boxes{Vec2{}};
    if (sprite.Index() >= boxes.size()) boxes.resize(sprite.Index() + 1);
    std::optional<Vec2>& box = boxes[sprite.Index()];
    if (!box) box = Rasterise(sprite, 0).Size.ToVec2();
    return *box;
}

void Verify(Sprite sprite) {
    if (std::ranges::all_of(Load(sprite, 0).Pixels, [](Rgba pixel) { return pixel.A == 0; }))
        throw AssetError(fmt::format("{}: shows nothing", PathOf(sprite)));
}

Bitmap Rasterise(Sprite sprite, int width) {
    try {
        return Load(sprite, width);
    } catch (const AssetError& error) {
        Log::Alert(error.what());
        return {};
    }
}

} // namespace Engine::Art
