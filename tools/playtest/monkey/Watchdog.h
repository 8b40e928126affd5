#pragma once

#include <stdexcept>

#include "game/core/save/SaveFiles.h"

namespace Playtest {

/// The game is in a state that no input should be able to bring about.
class BrokenRule : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Knows what must hold however the game is played. It looks at one game, between its frames.
class Watchdog {
public:
    /// Throws `BrokenRule`. A rule that the game may break for a moment counts once it has stayed broken.
    void Check();

private:
    /// By the rule's place in their list.
    Engine::FlatMap<std::size_t, double> _brokenSince;
};

/// The records as their owners hold them now. Throws `BrokenRule` if a file cannot be read.
MyScript::SaveSnapshot CurrentRecords();

/// Throws `BrokenRule` unless the owners, who have just loaded these records, would write them the same.
void CheckReadBack(const MyScript::SaveSnapshot& written);

} // namespace Playtest
