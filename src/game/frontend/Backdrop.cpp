/*
 * Builds two full-screen pieces out of widgets: the tiled scenery behind the menu, and the loading
 * cover with its logo and text. Both get their firelight from AddGlow, whose Flicker component
 * sets the glow's alpha anew at each update.
 */
#include "game/frontend/Backdrop.h"

#include "engine/actors/ScreenFader.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Palette = Engine::Palette;
using Engine::Anchor;

// Enough to cover every screen from 4:3 to 21:9.
constexpr int Columns = 18;
constexpr int Rows = 10;
constexpr int WallRows = 3;
// With this size, 18 columns span 1728 units and 10 rows 960.
constexpr float TileSize = 96.0f;
constexpr Engine::Color Gloom = Engine::Color::Hex(0x8c84a4);

const Sprite WallUpper{"tiles/crypt/WallFaceUpper"}, WallLower{"tiles/crypt/WallFaceLower1"};
const Sprite Floors[] = {Sprite{"tiles/crypt/Floor1"}, Sprite{"tiles/crypt/Floor2"}, Sprite{"tiles/crypt/Floor3"}};
const Sprite Light{"effects/Light"}, Vignette{"effects/Vignette"}, Logo{"brand/Logo"};

/// The glows and the vignette are nothing but gradients.
constexpr float SoftDetail = 0.25f;

/// Firelight that never quite holds still.
class Flicker final : public Engine::Component {
    void Update() override {
        auto& glow = GetNode().Get<Engine::Widget>();
        // The horizontal offset shifts the phase, so the glows at -430 and 430 do not flicker in
        // step.
        const double time = Engine::Time::RealNow() + glow.Layout.Offset.X;
        // The two waves add at most 0.15 either way, which keeps alpha between 0.7 and 1.0.
        glow.Alpha = static_cast<float>(0.85 + 0.1 * std::sin(time * 2.3) + 0.05 * std::sin(time * 7.1));
    }
};

void AddGlow(Node& parent, Anchor anchor, Vec2 offset, float size) {
    auto& glow = Ui::Icon(parent, "Glow", Light, size, {.Anchor = anchor, .Offset = offset});
    glow.Tint = Palette::Ember.WithAlpha(0.3f);
    glow.Detail = SoftDetail;
    glow.GetNode().Add<Flicker>();
}

Sprite TileAt(int column, int row) {
    // Rows 0 and 1 show the upper wall, row 2 its foot, and the floor begins at row 3.
    if (row < WallRows) return row == WallRows - 1 ? WallLower : WallUpper;
    // A fixed pattern, the same at each build: column 4 in row 3 gives (16 + 15) % 3 = 1, the
    // second floor tile.
    return Floors[(column * column + row * 5) % std::size(Floors)];
}

} // namespace

void BuildBackdrop(Node& parent) {
    auto& scenery = Ui::Box(parent, "Backdrop", {.Fill = Palette::Ink}, {.Anchor = Anchor::Fill});
    scenery.BlocksPointer = true;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // The half tile centres an even number of columns: the first lies at -9 * 96 + 48 =
            // -816 and the last at 8 * 96 + 48 = 816.
            const Vec2 place = Engine::Vec2i{column - Columns / 2, row}.ToVec2() * TileSize + Vec2{TileSize / 2, 0.0f};
            Ui::Icon(scenery, "Tile", TileAt(column, row), TileSize, {.Anchor = Anchor::Top, .Offset = place}).Tint =
                Gloom;
        }
    }
    AddGlow(scenery, Anchor::Top, {-430, -200}, 640);
    AddGlow(scenery, Anchor::Top, {430, -200}, 640);

    auto& vignette = Ui::Add<Engine::Image>(scenery, "Vignette", {.Anchor = Anchor::Fill});
    vignette.Sprite = Vignette;
    vignette.Stretches = true;
    vignette.Detail = SoftDetail;
}

void BuildLoadingScreen(Node& parent) {
    auto& cover = Ui::Add<Engine::ScreenFader>(parent, "LoadingScreen", {.Anchor = Anchor::Fill});
    // Opaque from the start, so it covers the screen before any fade has run.
    cover.Alpha = 1.0f;
    AddGlow(cover, Anchor::Centre, {0, -30}, 700);
    Ui::Add<Engine::Image>(cover, "Logo", {.Anchor = Anchor::Centre, .Offset = {0, -40}, .Width = 624, .Height = 264})
        .Sprite = Logo;
    Ui::Label(cover, "LoadingText", "UI/Menu/Loading", Engine::Theme::Heading.In(Palette::Muted),
              {.Anchor = Anchor::Centre, .Offset = {0, 150}});
}

} // namespace MyScript
