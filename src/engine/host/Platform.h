#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What the game asks of the device that it runs on. Only a real window carries these out, so no test opens a browser.
class Platform final : public Singleton<Platform> {
public:
    /// Shows a page in the player's browser. Anything but an http or https address is refused.
    static void OpenUrl(const std::string& url);

    /// Ends the program after this frame.
    static void Quit() { Instance()._isQuitting = true; }
    static bool IsQuitting() { return Instance()._isQuitting; }

    /// On while a field takes typing, which brings up the system's keyboard and its input method.
    static void SetTextInput(bool isWanted) { Instance()._wantsText = isWanted; }
    static bool WantsTextInput() { return Instance()._wantsText; }

    Signal<const std::string&> UrlRequested;

private:
    bool _isQuitting = false;
    bool _wantsText = false;
};

} // namespace Engine
