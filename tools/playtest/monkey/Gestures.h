#pragma once

#include "engine/base/Random.h"
#include "playtest/Driver.h"

namespace Playtest {

/// Makes one senseless gesture on whatever is visible: a tap, a hold, a drag, two fingers at once, a key, some typing
/// or a resize. Runs the frames that it takes, leaves no finger down, and says what it did.
std::string MakeRandomGesture(Driver& driver, Engine::Random& random);

} // namespace Playtest
