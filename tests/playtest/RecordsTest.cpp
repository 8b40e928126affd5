#include "engine/storage/UserFile.h"
#include "game/TestGame.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "playtest/Records.h"

namespace Playtest {
namespace {

using namespace MyScript;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(LostProgress, IsAFallenFigureAGoneRecordOrADamagedOne) {
    TestGame game;
    CurrencyManager::AddCurrency(CurrencyType::Gold, 120.5f, CurrencySourceType::Test);
    const LastingFigures figures = ParseFigures(FiguresText(CurrentLastingFigures()));
    EXPECT_EQ(figures.At("Gold"), 120.5f);
    EXPECT_THAT(FindLostProgress(game.DataFolder(), FolderContents(game.DataFolder()), figures), IsEmpty());

    std::vector<std::string> filesBefore;
    game.Restart([&] {
        std::filesystem::remove(game.DataFolder() / "Statistic Data");
        Engine::ReplaceFile(game.DataFolder() / "Currency Data", "{");
        filesBefore = FolderContents(game.DataFolder());
    });
    EXPECT_THAT(FindLostProgress(game.DataFolder(), filesBefore, figures),
                UnorderedElementsAre(HasSubstr("\"Currency Data.damaged\" was set aside"),
                                     HasSubstr("\"Statistic Data\" was gone"), "Gold fell from 120.5 to 0"));
    EXPECT_THAT(FindLostProgress(game.DataFolder(), filesBefore, std::nullopt),
                UnorderedElementsAre(HasSubstr(".damaged")));
}

} // namespace
} // namespace Playtest
