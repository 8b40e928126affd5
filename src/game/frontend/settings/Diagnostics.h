#pragma once

#include "game/config/Forward.h"

namespace MyScript {

// Both start hidden.

/// A label that counts frames.
Node& BuildFrameRateLabel(Node& parent);

/// The developer console: a scrollable view of the log.
Node& BuildDebugConsole(Node& parent);

} // namespace MyScript
