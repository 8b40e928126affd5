/*
 * Builds two hidden diagnostic views, a frame rate label and a log console. Both put a Readout on
 * a text node, which calls a plain function for the new text at each refresh; the label uses the
 * frame rate it is given, the console ignores it.
 */
#include "game/frontend/settings/Diagnostics.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;
using Engine::Time;

/// Rewrites the text on its node twice a second, while it shows.
class Readout final : public Engine::Component {
public:
    /// `read` is told how many frames a second there have been since the last time.
    explicit Readout(std::string (*read)(int framesPerSecond)) : _read(read) {}

private:
    void OnEnable() override { StartRoutine(Refresh()); }

    Engine::Routine Refresh() {
        // Nothing has been measured on the first pass, so the text starts with the frame rate cap.
        for (int framesPerSecond = Time::FrameRateCap();;) {
            GetNode().Get<Engine::Text>().SetText(_read(framesPerSecond));
            const double since = Time::RealNow();
            const std::uint64_t firstFrame = Time::FrameCount();
            co_await Engine::WaitRealSeconds(0.5);
            // Divides by the time that really passed, as the wait may overrun its half second: 31
            // frames in 0.52 seconds give 59.6, shown as 60.
            framesPerSecond =
                Engine::RoundToInt(static_cast<double>(Time::FrameCount() - firstFrame) / (Time::RealNow() - since));
        }
    }

    std::string (*_read)(int);
};

// The unused parameter is there to fit the function pointer that Readout takes.
std::string NewestLinesFirst(int) {
    std::string lines;
    for (const auto& line : Engine::Log::Recent() | std::views::reverse) lines += line.Text + '\n';
    return lines;
}

} // namespace

Node& BuildFrameRateLabel(Node& parent) {
    Node& label = Ui::Value(parent, "ShowFPSObj", {}, Theme::Hud.Sized(20),
                            {.Anchor = Engine::Anchor::BottomLeft, .Offset = {8, -2}});
    label.Add<Readout>([](int framesPerSecond) { return fmt::format("{} FPS", framesPerSecond); });
    label.SetActive(false);
    return label;
}

Node& BuildDebugConsole(Node& parent) {
    const auto window =
        Ui::Window(parent, "DebugConsoleObj", "UI/Settings/Test/Console", {.Width = 1100, .Height = 640});
    auto& list = Ui::List(window.Body, "Log", {.Grow = 1});
    Ui::Value(list, "Lines", {}, Theme::Caption.Literal()).GetNode().Add<Readout>(NewestLinesFirst);
    // Captures the root widget itself, since the local window is gone by the time the button is
    // clicked.
    window.CloseButton.OnClick.Connect(window.Root, [&root = window.Root] { root.SetShown(false); });
    window.Root.SetShown(false);
    return window.Root;
}

} // namespace MyScript
