#include "engine/render/Art.h"

#include <charconv>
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

/// The size in the drawing's opening tag, which is what a rasterisation at its own size gives, and far quicker to have.
/// Absent unless the tag gives both as plain numbers.
std::optional<Vec2> DeclaredSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    const std::size_t close = svg.find('>', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);

    const auto number = [&](std::string_view attribute) -> std::optional<float> {
        const std::size_t at = tag.find(attribute);
        if (at == std::string_view::npos) return std::nullopt;
        const char* first = tag.data() + at + attribute.size();
        const char* last = tag.data() + tag.size();
        float value = 0.0f;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc{} || end == last || *end != '"' || !(value > 0.0f)) return std::nullopt;
        return std::ceil(value);
    };
    const auto width = number(" width=\"");
    const auto height = number(" height=\"");
    if (!width || !height) return std::nullopt;
    return Vec2{*width, *height};
}

/// A file that is missing or broken is reported by its rasterisation, and measures nothing.
Vec2 MeasuredSize(Sprite sprite) {
    try {
        if (const auto size = DeclaredSize(Assets::Read(PathOf(sprite)))) return *size;
    } catch (const AssetError&) {
    }
    return Rasterise(sprite, 0).Size.ToVec2();
}

} // namespace

std::string PathOf(Sprite sprite) {
    return fmt::format("art/{}.svg", sprite.Name());
}

Vec2 BoxOf(Sprite sprite) {
    static std::vector<std::optional<Vec2>> boxes{Vec2{}};
    if (sprite.Index() >= boxes.size()) boxes.resize(sprite.Index() + 1);
    std::optional<Vec2>& box = boxes[sprite.Index()];
    if (!box) box = MeasuredSize(sprite);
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
