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

    Signal<const std::string&> UrlRequested;
};

} // namespace Engine
