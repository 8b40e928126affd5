/*
 * Gathers the loaded game's records into a map of named numbers, turns such a map into text and
 * back, and compares an earlier map with the present one to find lost progress. Figures taken at
 * one start can be kept as text and handed to FindLostProgress after a later start. The names join
 * the two sides, so renaming a figure makes text written before the change report it as gone. The
 * numbers come from the running game's managers, so its saves must be loaded first.
 */
#include "playtest/Records.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/time/TimeManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/progression/buffs/PermanentBuffManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/quests/QuestAchievementManager.h"
#include "game/stats/Statistics.h"

namespace Playtest {

using namespace MyScript;

namespace {

// Written by AddRecordsFigures and looked up by FindLostProgress. It must not start with "quest ",
// or the day itself would be skipped along with the quests.
constexpr std::string_view QuestsBegan = "day on which the quests began";

template <class Row>
void AddBuffLevels(LastingFigures& figures, const std::vector<Row>& rows) {
    for (const Row& row : rows) figures[fmt::format("buff {} level", row.StatType)] = row.Level;
}

void AddRecordsFigures(LastingFigures& figures) {
    for (const auto& row : CharacterProgressionManager::GetSaveData().Stats)
        figures[fmt::format("experience of {}", row.Type)] = row.Value;
    for (const auto& row : QuestAchievementManager::GetASaveData().Stats) {
        figures[fmt::format("achievement {}", row.Type)] = row.Value;
        figures[fmt::format("achievement {} level", row.Type)] = row.Level;
    }
    // The flag becomes 1 or 0, so a difficulty that locks again shows up as a fall from 1 to 0.
    for (const auto& row : DifficultyManager::GetSaveData().UnlockStats)
        figures[fmt::format("{} unlocked", row.DifficultyType)] = row.IsUnlocked;
    for (const auto& row : QuestAchievementManager::GetQSaveData().Stats) {
        figures[fmt::format("quest {}", row.Type)] = row.Value;
        figures[fmt::format("quest {} claimed", row.Type)] = row.IsClaimed;
    }
    // Whole days since the epoch, so two resets on the same date give the same number. 15 March
    // 2026 is 20527, at whatever hour.
    const auto began = std::chrono::floor<std::chrono::days>(TimeManager::Instance().GetSaveData().LastDailyResetTime);
    figures[std::string(QuestsBegan)] = static_cast<double>(began.time_since_epoch().count());

    const PermanentBuffData buffs = PermanentBuffManager::GetSaveData();
    AddBuffLevels(figures, buffs.WeaponStats);
    AddBuffLevels(figures, buffs.OtherStats);
    AddBuffLevels(figures, buffs.CharacterStats);
}

} // namespace

LastingFigures CurrentLastingFigures() {
    LastingFigures figures;
    // Bronze belongs to one run, and is spent in it.
    for (const CurrencyType type : Engine::Members<CurrencyType>()) {
        if (type != CurrencyType::Bronze) figures[fmt::format("{}", type)] = CurrencyManager::GetCurrency(type);
    }
    for (const StatisticType type : Engine::Members<StatisticType>())
        figures[fmt::format("statistic {}", type)] = Statistics::GetValue(type);
    AddRecordsFigures(figures);
    return figures;
}

std::string FiguresText(const LastingFigures& figures) {
    std::string text;
    // Without a precision, fmt writes the shortest text that reads back as the same double, so a
    // figure does not seem to fall just from being stored.
    for (const auto& [name, value] : figures) text += fmt::format("{} {}\n", value, name);
    return text;
}

LastingFigures ParseFigures(std::string_view text) {
    LastingFigures figures;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        if (line.empty()) continue;
        double value = 0.0;
        // For "12 gold" the number stops at the space, which leaves "gold" as the name. "12" alone
        // and "12gold" both throw, and the end is tested before the character there is read.
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc{} || end == line.data() + line.size() || *end != ' ')
            throw std::runtime_error(fmt::format("\"{}\" is not a figure", line));
        // Just the first space separates, so names may hold spaces themselves. If a name comes
        // twice, the later line wins.
        figures[std::string(end + 1, line.data() + line.size())] = value;
    }
    return figures;
}

std::vector<std::string> FolderContents(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened sets the error code and gives no entries, so the result is
    // empty. The order of entries is unspecified, hence the sort.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> FindLostProgress(const std::filesystem::path& folder,
                                          const std::vector<std::string>& filesBefore,
                                          const std::optional<LastingFigures>& earlier) {
    std::vector<std::string> lost;
    for (const std::string& name : FolderContents(folder)) {
        if (name.ends_with(".damaged")) lost.push_back(fmt::format("\"{}\" was set aside", name));
    }
    if (!SaveSystem::GetDataAsDictionary()) lost.push_back("a record cannot be read back");
    // Without earlier figures there is nothing to compare, and a missing file is no loss in a
    // folder that never held them all.
    if (!earlier) return lost;

    // Uses the list from before the start, because the game may have written a file anew since
    // then, which would hide that it was gone.
    for (const SaveDataType type : Engine::Members<SaveDataType>()) {
        if (!Engine::Contains(filesBefore, SaveSystem::GetKey(type)))
            lost.push_back(
                fmt::format("\"{}\" was gone, so it started again from its default", SaveSystem::GetKey(type)));
    }
    const LastingFigures now = CurrentLastingFigures();
    const double* began = earlier->Find(std::string(QuestsBegan));
    // Earlier figures without a day count as an older day. The present figures always hold one,
    // since AddRecordsFigures adds it without a condition.
    const bool isNewDay = !began || now.At(std::string(QuestsBegan)) > *began;
    for (const auto& [name, value] : *earlier) {
        // The space at the end keeps the match to the quests' values and claims. From day 20527 to
        // 20528 a quest may go from 3 to 0 unreported, while on the same day that is a loss.
        // Achievements are compared either way.
        if (isNewDay && name.starts_with("quest ")) continue;
        const double* current = now.Find(name);
        if (!current) lost.push_back(fmt::format("{} is gone; it was {}", name, value));
        if (current && *current < value) lost.push_back(fmt::format("{} fell from {} to {}", name, value, *current));
    }
    return lost;
}

} // namespace Playtest
