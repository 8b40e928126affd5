#pragma once

#include <string>
#include <vector>

namespace Playtest {

/// One line for each drawing, clip, sound, term or glyph that is missing or broken. It needs a game that has started,
/// since that is what loads the configuration and names everything that the game asks for.
std::vector<std::string> FindAssetProblems();

} // namespace Playtest
