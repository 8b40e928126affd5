/*
 * Measures and rasterises characters of one typeface through SDL_ttf. Layout measures come from a
 * single large unhinted face and are divided by its size, while pixels come from a separate hinted
 * face for each requested size. Advances, kernings and faces are created on first use and kept in
 * function statics, so repeated text costs only lookups. These caches have no locking of their
 * own.
 */
#include "engine/render/Font.h"

#include <map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/host/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Assets.h"

namespace Engine::Font {
namespace {

constexpr std::string_view File = "fonts/Quicksand-Bold.ttf";

/// Large enough that whole pixels measure the design exactly.
constexpr int MeasuringSize = 1000;

/// The font, open at one size.
class Face {
public:
    Face(int size, int hinting) {
        // SDL_ttf counts its initialisations, so every face can start the library and quit it
        // independently. The argument 1 hands the opened asset over to SDL_ttf, which closes it.
        if (TTF_Init() == 0) _font = TTF_OpenFontRW(OpenAsset(File), 1, size);
        if (!_font) throw AssetError(fmt::format("{}: {}", File, TTF_GetError()));
        TTF_SetFontHinting(_font, hinting);
    }

    ~Face() {
        // The font has to be closed while the library is still running, hence before the quit.
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    // A copy would close the same font twice. `Rasterise` therefore builds its faces in place
    // inside the map.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    operator TTF_Font*() const { return _font; }

private:
    TTF_Font* _font = nullptr;
};

const Face& MeasuringFace() {
    // Without hinting, advances are not fitted to a pixel grid and scale evenly to other sizes.
    static const Face face(MeasuringSize, TTF_HINTING_NONE);
    return face;
}

struct Metrics {
    int Left = 0;
    int Top = 0;
    int Advance = 0;
};

Metrics MetricsOf(const Face& face, char32_t character) {
    Metrics metrics;
    // `Left` is where the ink starts relative to the pen, and `Top` is how far it rises above the
    // baseline.
    TTF_GlyphMetrics32(face, character, &metrics.Left, nullptr, nullptr, &metrics.Top, &metrics.Advance);
    return metrics;
}

char32_t Shown(char32_t character) {
    return HasGlyph(character) ? character : U'?';
}

/// The bars keep a letter's overhang out of the width.
int WidthBetweenBars(std::initializer_list<char32_t> characters) {
    std::vector<Uint16> text{u'|'};
    for (const char32_t character : characters) text.push_back(static_cast<Uint16>(Shown(character)));
    // SDL_ttf reads the text up to a zero, so the terminator must follow the closing bar.
    text.insert(text.end(), {u'|', 0});
    int width = 0;
    TTF_SizeUNICODE(MeasuringFace(), text.data(), &width, nullptr);
    return width;
}

/// The font keeps its kerning in tables that only shaping reads, so a pair is measured against its halves.
int MeasureKerning(char32_t left, char32_t right) {
    // Bars and single letters cancel out, leaving the pair's adjustment. With bars of 200 and
    // letters of 700 and 680 kerned by -60, this is 1720 - 1100 - 1080 + 400 = -60.
    return WidthBetweenBars({left, right}) - WidthBetweenBars({left}) - WidthBetweenBars({right}) +
           WidthBetweenBars({});
}

float ShareOfSize(int measure) {
    return static_cast<float>(measure) / MeasuringSize;
}

} // namespace

bool HasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(MeasuringFace(), character) != 0;
}

float Advance(char32_t character) {
    static std::unordered_map<char32_t, float> advances;
    // One lookup both finds and reserves the entry, and `isNew` tells whether it still has to be
    // measured. A character that the font lacks gets an entry of its own holding the measure of
    // "?".
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) entry->second = ShareOfSize(MetricsOf(MeasuringFace(), Shown(character)).Advance);
    return entry->second;
}

float Kerning(char32_t left, char32_t right) {
    if (left == 0) return 0.0f;
    static std::unordered_map<std::uint64_t, float> kernings;
    // The left character fills the upper 32 bits, so a pair and its reverse have separate entries.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = ShareOfSize(MeasureKerning(left, right));
    return entry->second;
}

float Width(std::string_view text) {
    float width = 0.0f;
    // `PopCharacter` shortens the view until it is empty. Starting from 0 means that the first
    // character gets no kerning, and an empty text has width 0.
    for (char32_t previous = 0; !text.empty();) {
        const char32_t character = PopCharacter(text);
        width += Kerning(previous, character) + Advance(character);
        previous = character;
    }
    return width;
}

Bitmap Rasterise(char32_t character, int size) {
    static std::map<int, Face> faces;
    // A face stays open for each size ever asked for, so callers should keep to few sizes. The
    // atlas does so by rounding to its fixed resolutions.
    const Face& face = faces.try_emplace(size, size, TTF_HINTING_LIGHT).first->second;
    const char32_t shown = Shown(character);
    // Drawn in white, so that the colour can come from the vertices. The temporary pointer frees
    // the surface once its pixels are copied.
    Bitmap bitmap = Bitmap::From(SurfacePointer(TTF_RenderGlyph32_Blended(face, shown, {255, 255, 255, 255})));

    // The surface is a line of text, made larger where the glyph reaches out of it, as stacked marks do.
    const Metrics metrics = MetricsOf(face, shown);
    // The pen lies on the baseline, so the top row is a negative offset. An ascent of 48 gives
    // -48, unless a mark reaches 53 and makes it -53. Ink that starts 2 pixels left of the pen
    // shifts the bitmap by -2, while a gap on the left is already part of the surface.
    bitmap.Offset = {std::min(0, metrics.Left), -std::max(TTF_FontAscent(face), metrics.Top)};
    return bitmap;
}

} // namespace Engine::Font
