#include <regex>

#include "engine/storage/UserFile.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/TestDungeon.h"
#include "game/frontend/SettingManager.h"
#include "game/progression/quests/QuestAchievementManager.h"

namespace MyScript {
namespace {

/// What every whole number of a save is replaced with, and every other.
struct Extremes {
    std::string Name;
    std::string Whole;
    std::string Real;
};

std::string WithExtremes(SaveDataType type, std::string text, const Extremes& extremes) {
    const auto set = [&](std::string_view fields, const std::string& value) {
        text = std::regex_replace(text, std::regex(fmt::format(R"re("({})" : [-\d][^,\s]*)re", fields)),
                                  R"("$1" : )" + value);
    };
    set("Level|Quantity|CardQuantityLevel|GameVersion|Rank|Score", extremes.Whole);
    set("Value", type == SaveDataType::CharacterExperience ? extremes.Whole : extremes.Real);
    set("Amount|x|y|z", extremes.Real);
    return std::regex_replace(text, std::regex(R"("IsActive" : false)"), R"("IsActive" : true)");
}

class ExtremeSave : public testing::TestWithParam<Extremes> {};

TEST_P(ExtremeSave, IsClaimedPlayedAndSavedAgain) {
    TestDungeon game;
    game.Restart([&] {
        for (const SaveDataType type : Engine::Members<SaveDataType>()) {
            const auto file = game.DataFolder() / SaveSystem::GetKey(type);
            Engine::ReplaceFile(file, WithExtremes(type, Engine::ReadFile(file).value(), GetParam()));
        }
    });

    const auto& toggles = SettingManager::Instance().Panel.GameplayToggles;
    toggles.At(SettingGameplayType::ContinuouslyClaimAchievementRewards)->SetOn(true);
    for (const AchievementType type : Engine::Members<AchievementType>()) {
        const int level = QuestAchievementManager::GetAchievementLevel(type);
        QuestAchievementManager::OnClaimAchievementRewardButtonClick(type);
        EXPECT_GE(QuestAchievementManager::GetAchievementLevel(type), level) << Engine::NameOf(type);
    }

    game.StartRun();
    game.Enter(game.Room(DungeonRoomType::NormalEnemy));
    game.Run(10.0f);
    game.Restart();
    for (const auto& file : std::filesystem::directory_iterator(game.DataFolder()))
        EXPECT_NE(file.path().extension(), ".damaged") << file;
}

INSTANTIATE_TEST_SUITE_P(, ExtremeSave,
                         testing::Values(Extremes{"Huge", "2147483647", "3.4E+38"},
                                         Extremes{"Negative", "-2147483648", "-3.4E+38"},
                                         Extremes{"Unspent", "1", "3.4E+38"}),
                         [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace MyScript
