/*
 * Owns the SDL renderer of a window, with the batch and atlas that draw through it, and turns the
 * current scene into a picture. `Draw` clears, lets the main camera paint, emits the overlay on
 * top and flushes the batch; `Present` then shows the result. Pixels are read back from the
 * renderer itself, so reading has to wait for that flush. SDL failures in opening, reading and
 * saving become exceptions through `Fail`.
 */
#include "engine/render/Screen.h"

#include <SDL_image.h>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

using RendererPointer = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

RendererPointer OpenRenderer(SDL_Window& window, bool waitsForDisplay) {
    // The index -1 lets SDL take the first driver that supports the flags.
    RendererPointer renderer(SDL_CreateRenderer(&window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0),
                             SDL_DestroyRenderer);
    if (!renderer) Fail("cannot draw in the window");
    return renderer;
}

SurfacePointer ReadPixels(SDL_Renderer& renderer, const SDL_Rect& area) {
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24));
    // The surface's own pitch is passed because its rows may be padded beyond three bytes a pixel.
    if (!surface || SDL_RenderReadPixels(&renderer, &area, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0)
        Fail("cannot read the screen");
    return surface;
}

} // namespace

struct Screen::Device {
    explicit Device(RendererPointer renderer) : Renderer(std::move(renderer)) {}

    // Members are built in this order and destroyed in reverse, so the renderer has to come first:
    // the batch and the atlas hold on to it from start to end.
    RendererPointer Renderer;
    class Batch Batch {
        *Renderer
    };
    class Atlas Atlas {
        *Renderer, Batch
    };
};

Screen::Screen(SDL_Window& window, bool waitsForDisplay)
    : _device(std::make_unique<Device>(OpenRenderer(window, waitsForDisplay))) {}

// Defined here because `Device` is incomplete in the header, where `unique_ptr` could not delete
// it.
Screen::~Screen() = default;

Vec2i Screen::Size() const {
    Vec2i size;
    SDL_GetRendererOutputSize(_device->Renderer.get(), &size.X, &size.Y);
    return size;
}

void Screen::Draw() {
    const Rect whole{{}, Size().ToVec2()};
    SDL_SetRenderDrawColor(_device->Renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_device->Renderer.get());
    _device->Batch.BeginFrame(whole);

    Painter painter(_device->Batch, _device->Atlas);
    if (const Camera* camera = Camera::Main(); camera && camera->IsActive()) {
        camera->Paint(painter, whole);
    } else {
        painter.Fill(whole, Palette::Ink);
    }
    // Emitted after the camera or the plain fill, so listeners draw on top, and before the flush,
    // so their drawing belongs to the same frame.
    Scene::Current().On().Overlay.Emit(painter);
    _device->Batch.Flush();
}

void Screen::Present() {
    SDL_RenderPresent(_device->Renderer.get());
}

int Screen::DrawCalls() const {
    return _device->Batch.DrawCalls();
}

void Screen::SavePng(const std::filesystem::path& file) const {
    const SurfacePointer picture = ReadPixels(*_device->Renderer, {0, 0, Size().X, Size().Y});
    // SDL_image reports through SDL's error string, which is what `Fail` adds.
    if (IMG_SavePNG(picture.get(), file.string().c_str()) != 0) Fail(fmt::format("cannot write {}", file.string()));
}

Color Screen::PixelAt(Vec2i position) const {
    const Rgba pixel = Bitmap::From(ReadPixels(*_device->Renderer, {position.X, position.Y, 1, 1})).At(0, 0);
    // Packs the channels with red highest: 255, 128, 0 becomes 0xFF8000.
    return Color::Hex(static_cast<std::uint32_t>(pixel.R << 16 | pixel.G << 8 | pixel.B));
}

void Screen::ForgetTextures() {
    _device->Atlas.Reset();
}

} // namespace Engine
