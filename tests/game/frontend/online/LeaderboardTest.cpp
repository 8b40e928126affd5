/*
 * Names a player, posts the best endless floor and reads the board back, checking the notices
 * shown, the rows and what is saved. A single request can do several things in turn: ask for a
 * name, post the score and fetch the entries, and the last two can fail apart from each other. The
 * order of the notices is therefore part of what is tested. Where waiting times matter, the wall
 * clock is set by hand.
 */
#include "game/core/events/FlowEvents.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/frontend/SettingManager.h"
#include "game/frontend/online/OnlineGame.h"
#include "game/frontend/online/ServerManager.h"
#include "game/stats/Statistics.h"
#include "service/ServiceProcess.h"

namespace MyScript {
namespace {

using Engine::ServiceResponse;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr SignInType Leaderboard = SignInType::EndlessLeaderboard;
constexpr const char* Updated = "Leaderboard/Updated";
constexpr const char* Failed = "Leaderboard/Error";
constexpr const char* AsksForName = "PlayerName/Description";
constexpr const char* AsksToConfirm = "PlayerName/Confirm Name";
constexpr const char* AlreadyNamed = "PlayerName/Already Set Player Name";

const ServiceResponse Silence{ServiceResponse::NoAnswer, "timed out"};

void SetBestFloor(float floor) {
    Statistics::SetValue(StatisticType::HighestEndlessGameModeFloor, floor);
}

// Length is counted in UTF-16 units. Two flames are two characters but four units, and pass; "Đức"
// has three units and is refused, though it takes six bytes in UTF-8. The long names stand on
// either side of the limit, with 16 and 17.
TEST(PlayerName, NeedsFourToSixteenUnitsAndTheBackEndsConsent) {
    Interceptor service;
    OnlineGame game(service.Options());
    const auto progress = game.ProgressFiles();
    // The back end turns all names down, so even a well-formed one that the player confirms must
    // leave no trace in the game or its files.
    service.Forge("/v1/backend/name", {400, R"({"ok": false, "error": "no"})"});

    const struct {
        const char* Name;
        bool IsAccepted;
    } cases[] = {
        {"", false},    {"Đức", false}, {"seventeen letters", false},
        {"Anna", true}, {"🔥🔥", true},   {"Nguyễn Thị Hương", true},
    };
    for (const auto& [name, isAccepted] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT(game.Request(Leaderboard), ElementsAre(AsksForName));
        game.SubmitName(name);
        ASSERT_THAT(game.Dismiss(), ElementsAre(isAccepted ? AsksToConfirm : "PlayerName/Minimum Character Length"));
        // A name of the wrong length brings no question to agree to.
        if (!isAccepted) continue;
        EXPECT_THAT(game.Agree(), ElementsAre("Back End/Authenticate Failed"));
    }
    EXPECT_FALSE(ServerManager::Instance().IsPlayerNameSet());
    EXPECT_EQ(game.ProgressFiles(), progress);
}

// Prompts can pile up. "Second" is submitted before "First", but its question lies underneath, so
// the first agreement sets "First". The later agreement to "Second", and "Third" typed into the
// prompt that is left, both come too late.
TEST(PlayerName, IsSetOnlyOnce) {
    OnlineGame game;
    game.Request(Leaderboard);
    game.Request(Leaderboard);
    game.SubmitName("Second");
    game.Request(Leaderboard);
    game.SubmitName("First");
    game.Dismiss();

    EXPECT_THAT(game.Agree(), ElementsAre(AsksForName, AsksToConfirm, "PlayerName/Name Set"));
    EXPECT_THAT(game.Agree(), ElementsAre(AsksForName, AlreadyNamed));
    game.SubmitName("Third");
    EXPECT_THAT(game.Dismiss(), ElementsAre(AlreadyNamed));
    game.Restart();
    EXPECT_EQ(ServerManager::GetSaveData().PlayerName, "First");
}

TEST(Leaderboard, RanksSeveralPlayersAndShowsTheirNamesAsTyped) {
    const Engine::TemporaryFolder host;
    const Service::ServiceProcess service(host.Path() / "service.sqlite");
    // The service outlives the games, so the board grows by one player a pass. Floors lose their
    // fraction, 12.9 to 12, and are capped, 3e9 to 1000000. The markup in the first name must
    // appear as typed and not colour the text.
    const struct {
        const char* Name;
        float BestFloor;
        const char* OwnRow;
        std::vector<std::string> Rows;
    } players[] = {
        {"<color=#f00>Red", 12.9f, "1 <color=#f00>Red 12", {"1 <color=#f00>Red 12"}},
        {"Đức Anh", 3e9f, "1 Đức Anh 1000000", {"1 Đức Anh 1000000", "2 <color=#f00>Red 12"}},
        {"Newcomer", 3, "3 Newcomer 3", {"1 Đức Anh 1000000", "2 <color=#f00>Red 12", "3 Newcomer 3"}},
    };
    for (const auto& [name, bestFloor, ownRow, rows] : players) {
        OnlineGame game({.ServiceAddress = service.Address()});
        SetBestFloor(bestFloor);
        game.ChooseName(name);
        EXPECT_THAT(game.Request(Leaderboard), ElementsAre(Updated));
        EXPECT_EQ(game.OwnRow(), ownRow);
        EXPECT_EQ(game.Rows(), rows);
        EXPECT_TRUE(game.Sees(name));

        game.Tap("LeaderboardObj/CloseButton");
        EXPECT_FALSE(game.Sees(name));
    }
}

TEST(Leaderboard, PostsAgainOnlyWhenThatCouldAddSomething) {
    OnlineGame game;
    SetBestFloor(5);
    game.ChooseName("Anna");
    EXPECT_THAT(game.Request(Leaderboard), ElementsAre(Updated));

    game.Restart();
    ServerManager& server = ServerManager::Instance();
    server.UpdateLeaderboardHours = 2;
    SetBestFloor(6);
    const Engine::LocalTime posted = ServerManager::GetSaveData().EndlessGameModeEntry.LastLeaderboardUpdateTime;
    // One minute short of the two hours nothing is posted. The board still opens, and shows the
    // cached 5 although the best floor is already 6.
    game.SetWallClock(posted + std::chrono::minutes(119));
    EXPECT_THAT(game.Request(Leaderboard), IsEmpty());
    EXPECT_THAT(game.Rows(), ElementsAre("1 Anna 5"));
    EXPECT_EQ(game.OwnRow(), "1 Anna 5");

    // Exactly two hours are enough: the limit itself counts as waited out.
    game.SetWallClock(posted + std::chrono::hours(2));
    game.Step();
    EXPECT_THAT(game.Request(Leaderboard), ElementsAre(Updated));
    EXPECT_THAT(game.Rows(), ElementsAre("1 Anna 6"));
    game.Tap("LeaderboardObj/CloseButton");

    // The score has only just been posted, so it is the test build that lifts the wait here.
    SettingManager::SetTestBuild(true);
    EXPECT_TRUE(server.CanUpdateLeaderboard());
    SettingManager::SetTestBuild(false);

    game.StartRun(CharacterType::Lyra, DifficultyType::Endless);
    // Floor 6 merely equals the posted score and would add nothing, while floor 7 beats it and
    // opens the update at once, without the two hours.
    EndlessGameMode::Instance().SetFloor(6);
    EXPECT_FALSE(server.CanUpdateLeaderboard());
    EndlessGameMode::Instance().SetFloor(7);
    EXPECT_TRUE(server.CanUpdateLeaderboard());
}

TEST(Leaderboard, KeepsItsCacheThroughFailures) {
    Interceptor service;
    OnlineGame game(service.Options());
    // No waiting time, so that each request below really goes to the service.
    ServerManager::Instance().UpdateLeaderboardHours = 0;
    game.ChooseName("Anna");
    const auto progress = game.ProgressFiles();

    service.Forge("/v1/backend/add-score", Silence);
    // Posting fails but reading works, hence one notice of each kind. Rank 0 is shown as 1, and
    // 1e300 is held to 2147483647, the largest signed 32-bit integer. Anna is not among the
    // entries, so her own row stays empty.
    service.Forge("/v1/backend/scores",
                  {ServiceResponse::Ok, R"({"ok": true, "entries": [{"rank": 0, "name": "Cheat", "score": 1e300}]})"});
    EXPECT_THAT(game.Request(Leaderboard), ElementsAre(Failed, Updated));
    EXPECT_THAT(game.Rows(), ElementsAre("1 Cheat 2147483647"));
    EXPECT_EQ(game.OwnRow(), "");

    service.Clear();
    service.Forge("/v1/backend/scores", {ServiceResponse::Unauthorized, R"({"ok": false, "error": "expired"})"});
    EXPECT_THAT(game.Request(Leaderboard), ElementsAre(Failed));
    // The refused answer must not empty the list: the entry from the earlier request is still
    // there.
    EXPECT_EQ(ServerManager::GetSaveData().EndlessGameModeEntries.at(0).PlayerName, "Cheat");
    EXPECT_EQ(ServerManager::Instance().GameData.IsBackEndConnectedText->Term(), "Server/Disconnected");

    // Both halves of a second update are turned away, and the first goes on.
    service.Clear();
    // Triggered without waiting for the outcome, so this first update is still under way when the
    // request below starts the second.
    Events::ServerSignIn::Trigger(Leaderboard);
    EXPECT_THAT(game.Request(Leaderboard),
                ElementsAre("Leaderboard/Is Connecting", "Leaderboard/Is Connecting", Updated));
    // Neither the failures nor the updates that went through may touch the player's progress.
    EXPECT_EQ(game.ProgressFiles(), progress);
}

} // namespace
} // namespace MyScript
