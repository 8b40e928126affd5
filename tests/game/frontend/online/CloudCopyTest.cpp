/*
 * Uploads a player's progress to the cloud and downloads it again, and checks that neither can
 * damage what is on either side. Some tests use a service that runs as a process of its own and is
 * shared by several games; others put an `Interceptor` in between, which forges answers for chosen
 * paths and lists the calls. Progress is compared in two ways: through the gold in memory, and
 * through the files in the data folder. A restart after a download shows whether the two agree.
 */
#include "engine/online/OnlineServices.h"
#include "engine/storage/UserFile.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/frontend/online/OnlineGame.h"
#include "game/frontend/online/ServerManager.h"
#include "service/ServiceProcess.h"

namespace MyScript {
namespace {

namespace fs = std::filesystem;
using Engine::ServiceResponse;
using testing::ElementsAre;

constexpr const char* Uploaded = "Cloud/Upload Data Success";
constexpr const char* Downloaded = "Cloud/Download Data Success";
constexpr const char* DownloadFailed = "Cloud/Download Data Failed";

float Gold() {
    return CurrencyManager::GetCurrency(CurrencyType::Gold);
}

// Saves at once, because the tests compare files and restart the game, and a sum held in memory
// alone would be missed by both.
void SetGold(float amount) {
    CurrencyManager::SetCurrency(CurrencyType::Gold, amount);
    SaveSystem::Save<CurrencyData>();
}

// The game has to keep running for the call to finish, so it is awaited through the game. Success
// means that the result holds a value.
template <class T>
bool Succeeds(OnlineGame& game, const Engine::Task<T>& call) {
    game.Await([&] { return call.IsDone(); });
    return call.Result().has_value();
}

// Takes on the ids of another account, in memory and on disk. The account key stays as it was,
// which is what lets a test tell the two apart.
void ClaimIds(const std::string& id) {
    ServerManager::SetSaveData({.CloudID = id, .BackEndID = id});
    SaveSystem::Save<ServerData>();
}

TEST(CloudCopy, FollowsTheAccountKeyAndNothingElse) {
    // Declared before the games and the service, and so destroyed after them: the folders outlast
    // whoever writes in them.
    const Engine::TemporaryFolder host, home, away;
    const Service::ServiceProcess service(host.Path() / "service.sqlite");
    std::map<std::string, std::string> progress;
    std::string owner, ownersNode;
    {
        // The block ends this game before the next is built, since the managers are reached
        // through a single `Instance()`. What later games need is copied out first.
        OnlineGame first({.DataFolder = home.Path(), .ServiceAddress = service.Address()});
        SetGold(1234);
        EXPECT_THAT(first.Upload(), ElementsAre(Uploaded));
        progress = first.ProgressFiles();
        owner = ServerManager::GetSaveData().CloudID;
        ownersNode = ServerManager::Instance().GetDataPath();
    }
    {
        OnlineGame stranger({.ServiceAddress = service.Address()});
        stranger.Request(SignInType::Normal);
        // With the owner's ids but its own key, the stranger finds an empty copy, and its upload
        // must land beside the owner's. The 1234 gold downloaded further down shows that it did.
        ClaimIds(owner);
        EXPECT_THAT(stranger.Download(), ElementsAre("Cloud/Download Data Empty"));
        EXPECT_THAT(stranger.Upload(), ElementsAre(Uploaded));

        Engine::Cloud& cloud = Engine::OnlineServices::Instance().Cloud;
        // The same attempt without the game in between: the service itself must refuse both the
        // reading and the writing.
        EXPECT_FALSE(Succeeds(stranger, cloud.GetValue(ownersNode)));
        EXPECT_FALSE(Succeeds(stranger, cloud.UpdateChildren(ownersNode, {{"Currency Data", "{}"}})));
    }

    // The key is all that moves to the new folder, so the progress found there later can have come
    // only from the cloud.
    fs::copy(home.Path() / "Account Key", away.Path());
    OnlineGame second({.DataFolder = away.Path(), .ServiceAddress = service.Address()});
    EXPECT_THAT(second.Download(), ElementsAre(Downloaded));
    EXPECT_EQ(Gold(), 1234);
    second.Restart();
    EXPECT_EQ(Gold(), 1234);
    EXPECT_EQ(second.ProgressFiles(), progress);
}

TEST(CloudCopy, ADownloadEndsTheRunAndKeepsTheSignedInIds) {
    OnlineGame game;
    game.Request(SignInType::Normal);
    const ServerData signedIn = ServerManager::GetSaveData();
    // The uploaded copy now carries ids that are not those of the sign-in. The download below
    // brings them back, and they must not replace the real ones.
    ClaimIds("someone");
    EXPECT_THAT(game.Upload(), ElementsAre(Uploaded));
    ServerManager::SetSaveData(signedIn);

    game.StartRun();
    EXPECT_THAT(game.Download(), ElementsAre(Downloaded));
    EXPECT_FALSE(DungeonGameManager::IsInDungeon());
    EXPECT_EQ(ServerManager::Instance().GameData.GameDataSupportID->Content(), signedIn.CloudID);

    game.Restart();
    EXPECT_EQ(ServerManager::GetSaveData().CloudID, signedIn.CloudID);
    EXPECT_EQ(ServerManager::GetSaveData().BackEndID, signedIn.BackEndID);
}

TEST(CloudCopy, AFailureLeavesTheLocalFilesAlone) {
    const Engine::TemporaryFolder parent;
    Interceptor service;
    Playtest::DriverOptions options = service.Options();
    // The folder lies one level inside the temporary one, so a record named "../x" would appear
    // beside it, where the test can look for it.
    options.DataFolder = parent.Path() / "data";
    OnlineGame game(options);
    SetGold(1);
    EXPECT_THAT(game.Upload(), ElementsAre(Uploaded));
    // The cloud holds 1 and the disk 2, so a download that was wrongly accepted would show in the
    // gold.
    SetGold(2);
    const auto progress = game.ProgressFiles();

    const struct {
        ServiceResponse Answer;
        const char* Shown;
    } downloads[] = {
        {{ServiceResponse::NoAnswer, "timed out"}, DownloadFailed},
        {{ServiceResponse::Ok, "garbage"}, DownloadFailed},
        {{ServiceResponse::Ok, R"({"ok": true, "children": {"../x": "planted"}})"}, DownloadFailed},
        {{ServiceResponse::Ok, R"({"ok": true, "children": {}})"}, "Cloud/Download Data Empty"},
    };
    for (const auto& [answer, shown] : downloads) {
        service.Forge("/v1/cloud/read", answer);
        EXPECT_THAT(game.Download(), ElementsAre(shown)) << answer.Body;
    }
    EXPECT_FALSE(fs::exists(parent.Path() / "x"));

    // The node's ten good records come before the malformed one.
    service.Clear();
    const std::string node = ServerManager::Instance().GetDataPath();
    // "{" is no complete record. It is added to the real copy, so the good records can be read
    // before the bad one is met, and still none of them may be written.
    ASSERT_TRUE(Succeeds(game, Engine::OnlineServices::Instance().Cloud.UpdateChildren(node, {{"Server Data", "{"}})));
    EXPECT_THAT(game.Download(), ElementsAre(DownloadFailed));

    // Even root cannot write a file where a folder stands.
    EXPECT_THAT(game.Upload(), ElementsAre(Uploaded));
    // The upload above has replaced the malformed record, so this folder, standing where the
    // download would write, is the one thing left to stop it.
    fs::create_directory(options.DataFolder / "Statistic Data.tmp");
    EXPECT_THAT(game.Download(), ElementsAre("Cloud/Download Data Unwritable"));
    fs::remove(options.DataFolder / "Statistic Data.tmp");

    service.Forge("/v1/cloud/update", {ServiceResponse::NoAnswer, "timed out"});
    EXPECT_THAT(game.Upload(), ElementsAre("Cloud/Upload Data Failed"));
    EXPECT_EQ(ServerManager::Instance().GameData.IsCloudConnectedText->Term(), "Server/Disconnected");

    EXPECT_EQ(Gold(), 2);
    EXPECT_EQ(game.ProgressFiles(), progress);
}

/// A start that cannot put back what a download that did not finish replaced leaves that record unread, and it is not
/// saved until the game starts again, even once it is back. Meanwhile another download is not told that every record
/// is saved as usual.
TEST(CloudCopy, ADownloadIsToldOfRecordsThatAreNotSavedUntilTheGameStartsAgain) {
    OnlineGame game;
    SetGold(200);
    EXPECT_THAT(game.Upload(), ElementsAre(Uploaded));
    const fs::path currency = game.DataFolder() / "Currency Data";
    const fs::path staged = game.DataFolder() / "Currency Data.tmp";
    // Even root can move no file onto a folder, nor remove a folder as a file.
    game.Restart([&] {
        // Sets the scene of a download that was cut short: the marker names the record, the
        // earlier text waits as ".old", and a folder blocks the place it should return to.
        Engine::WriteNewFile(game.DataFolder() / "Unfinished Download", "Currency Data\n");
        fs::rename(currency, game.DataFolder() / "Currency Data.old");
        fs::create_directory(currency);
        fs::create_directory(staged);
    });
    game.Dismiss();
    EXPECT_EQ(Gold(), 0);

    // The save, which is not made, puts the record back, and only the staged text cannot be removed.
    fs::remove(currency);
    // The 5 stays in memory. The file read next holds the 200 from before, not the new sum.
    SetGold(5);
    EXPECT_THAT(Engine::ReadFile(currency).value_or(""), testing::HasSubstr("\"Amount\" : 200"));
    EXPECT_THAT(game.Download(), ElementsAre("Cloud/Download Data Earlier Unsaved Until Restart"));

    // With the staged folder gone the start can finish clearing up, and gold is read from the file
    // again: 200, and not the 5 that was never saved.
    game.Restart([&] { fs::remove(staged); });
    EXPECT_EQ(Gold(), 200);
    EXPECT_THAT(game.Download(), ElementsAre(Downloaded));
}

TEST(CloudCopy, AnIncompleteOrUnreadableSaveIsNotUploadedWhichOnlyTheUploadTells) {
    const fs::path quests = "Quest Data";
    // A link to itself cannot be read even by root.
    const std::function<void(const fs::path&)> breakings[] = {
        [](const fs::path& file) { fs::remove(file); },
        [](const fs::path& file) {
            fs::remove(file);
            // The link's target is its own name, taken relative to its folder, so following it
            // leads back to the link.
            fs::create_symlink(file.filename(), file);
        },
    };
    for (const auto& breakOff : breakings) {
        // Service and game are new for each way of breaking the file, so the second does not
        // inherit the damage of the first.
        Interceptor service;
        OnlineGame game(service.Options());
        breakOff(game.DataFolder() / quests);
        EXPECT_THAT(game.Upload(), ElementsAre("Cloud/Upload Data Unreadable"));
        // The upload must stop before it sends anything: a partial set could replace a whole one
        // in the cloud.
        EXPECT_THAT(service.Calls, testing::Not(testing::Contains("/v1/cloud/update")));
    }
}

} // namespace
} // namespace MyScript
