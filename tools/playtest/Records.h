#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/FlatMap.h"

namespace Playtest {

/// Numbers that play only ever raises, by name: lifetime statistics, gold and diamonds, experience, achievements,
/// bought buffs, unlocked difficulties, and the day's quests with the day on which they began. None may fall between
/// two starts of the game, however the last one ended, but quests begin afresh on a later day.
using LastingFigures = Engine::FlatMap<std::string, double>;

/// From the records that the game has loaded.
LastingFigures CurrentLastingFigures();

/// One figure a line, the value first.
std::string FiguresText(const LastingFigures& figures);
LastingFigures ParseFigures(std::string_view text);

/// File names, sorted.
std::vector<std::string> FolderContents(const std::filesystem::path& folder);

/// One line for each way in which the loaded game has lost progress: a record that was set aside, that cannot be read
/// back, whose file was gone before the start, or a figure below the earlier one. `filesBefore` is the folder before
/// the game started; `earlier` is absent for a folder that has never held every record.
std::vector<std::string> FindLostProgress(const std::filesystem::path& folder,
                                          const std::vector<std::string>& filesBefore,
                                          const std::optional<LastingFigures>& earlier);

} // namespace Playtest
