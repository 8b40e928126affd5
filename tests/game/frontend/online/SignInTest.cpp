/*
 * Checks the sign-in sequence through the screens: which calls it makes, what it shows when a step
 * fails, and what it stores. Most of the work goes through `OnlineGame::Request`, with
 * `Interceptor` forging answers to single paths, while the last test talks to a separate process.
 * `CloudID` and `BackEndID` in the server save data record how far sign-in has come, so the order
 * of the requests within a test matters.
 */
#include "engine/online/OnlineServices.h"
#include "game/core/events/FlowEvents.h"
#include "game/frontend/online/OnlineGame.h"
#include "game/frontend/online/ServerManager.h"
#include "service/ServiceProcess.h"

namespace MyScript {
namespace {

using Engine::ServiceResponse;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* GameSignInFailed = "Game Sign-In/Connection Failed";
constexpr const char* CloudFailed = "Cloud/Authenticate Failed";
constexpr const char* BackEndFailed = "Back End/Authenticate Failed";
constexpr const char* AsksToUpload = "Cloud/Upload Data Confirm";

TEST(SignIn, RunsOnceAndOnlyWhenAsked) {
    Interceptor service;
    OnlineGame game(service.Options());
    const GameDataPanel& page = ServerManager::Instance().GameData;
    game.Tap("SettingButton");
    game.Tap("GameDataButton");
    EXPECT_TRUE(game.Sees("kept on this device"));
    EXPECT_EQ(page.GameDataSupportID->Content(), "...");
    EXPECT_EQ(page.IsCloudConnectedText->Term(), "Server/Disconnected");
    EXPECT_THAT(service.Calls, IsEmpty());

    game.Tap("UploadButton");
    // A second request while the first is under way only adds the "Is Connecting" notice. The
    // upload question still comes, and the call list further down shows a single sign-in.
    Events::ServerSignIn::Trigger(SignInType::Download);
    game.Run(1.0f);
    EXPECT_THAT(game.OpenModals(), ElementsAre("Cloud/Is Connecting", AsksToUpload));
    // The question lies above the notice and has to be declined first, since `Dismiss` stops at a
    // modal that is not a `TextModal`.
    game.Tap("SecondButton");
    game.Dismiss();
    EXPECT_EQ(page.IsCloudConnectedText->Term(), "Server/Connected");
    EXPECT_EQ(page.IsBackEndConnectedText->Term(), "Server/Connected");

    // Already connected, so the question appears without a wait and the list keeps its seven
    // calls. The account code is fetched twice, once for each sign-in.
    game.Tap("DownloadButton");
    EXPECT_THAT(game.Dismiss(), ElementsAre("Cloud/Download Data Confirm"));
    EXPECT_THAT(service.Calls,
                ElementsAre("/v1/account/sign-in", "/v1/cloud/status", "/v1/account/code", "/v1/cloud/sign-in",
                            "/v1/backend/status", "/v1/account/code", "/v1/backend/sign-in"));

    const std::string id = page.GameDataSupportID->Content();
    game.Restart();
    EXPECT_EQ(ServerManager::GetSaveData().CloudID, id);
    EXPECT_EQ(ServerManager::Instance().GameData.GameDataSupportID->Content(), id);
}

/// One game meets a failure at each step in turn, so every request also resumes where the last one stopped.
TEST(SignIn, ReportsEachFailedStepAndTriesItAgain) {
    // The code path is listed twice on purpose. Once the cloud is connected its steps are not
    // repeated, so the second entry strikes the back end's code request. From there on a failure
    // no longer prevents the upload question.
    const struct {
        const char* Path;
        Messages Shown;
    } steps[] = {
        {"/v1/account/sign-in", {GameSignInFailed, CloudFailed, BackEndFailed}},
        {"/v1/cloud/status", {"Cloud/Not Initialized", CloudFailed, BackEndFailed}},
        {"/v1/account/code", {GameSignInFailed, CloudFailed, BackEndFailed}},
        {"/v1/cloud/sign-in", {CloudFailed, CloudFailed, BackEndFailed}},
        {"/v1/backend/status", {"Back End/Not Initialized", AsksToUpload}},
        {"/v1/account/code", {BackEndFailed, AsksToUpload}},
        {"/v1/backend/sign-in", {BackEndFailed, AsksToUpload}},
    };
    // No answer, an error status, a body that is not JSON, and valid JSON without the expected
    // content must all count as the same failure.
    const ServiceResponse failures[] = {
        {ServiceResponse::NoAnswer, "timed out"},
        {500, R"({"ok": false, "error": "broken"})"},
        {ServiceResponse::Ok, "<html>\xff"},
        {ServiceResponse::Ok, R"({"ok": true})"},
    };

    Interceptor service;
    OnlineGame game(service.Options());
    const auto progress = game.ProgressFiles();
    for (const auto& [path, shown] : steps) {
        for (const ServiceResponse& failure : failures) {
            SCOPED_TRACE(fmt::format("{} answers {}", path, failure.Body));
            service.Clear();
            service.Forge(path, failure);
            EXPECT_EQ(game.Request(SignInType::Upload), shown);
            EXPECT_EQ(ServerManager::GetSaveData().CloudID.empty(), shown.back() != AsksToUpload);
            EXPECT_THAT(ServerManager::GetSaveData().BackEndID, IsEmpty());
            // Without a cloud connection there is no question to agree to.
            if (shown.back() != AsksToUpload) continue;
            EXPECT_EQ(game.Agree().back(), "Cloud/Upload Data Success");
        }
    }
    service.Clear();
    EXPECT_THAT(game.Request(SignInType::Normal), IsEmpty());
    EXPECT_NE(ServerManager::GetSaveData().BackEndID, "");
    // The last three steps uploaded four times each, and those twelve uploads left the local
    // progress as it was.
    EXPECT_EQ(game.ProgressFiles(), progress);
}

TEST(SignIn, GivesUpOnAServiceThatHangsOrIsDown) {
    // Declared before the process and the game, so the folder is destroyed after both.
    const Engine::TemporaryFolder host;
    Service::ServiceProcess service(host.Path() / "service.sqlite");
    const auto impatient = [](Engine::OnlineSettings& settings) { settings.Timeout = std::chrono::milliseconds(100); };
    OnlineGame game({.ServiceAddress = service.Address(), .AdjustOnline = impatient});
    const auto progress = game.ProgressFiles();
    EXPECT_FALSE(ServerManager::Instance().GameData.OnDeviceNotice->IsShown());

    // A frozen process leaves requests to run into the short timeout, a killed one cannot answer
    // at all, and the player sees the same three modals.
    service.Freeze();
    EXPECT_THAT(game.Request(SignInType::Download), ElementsAre(GameSignInFailed, CloudFailed, BackEndFailed));
    service.Kill();
    EXPECT_THAT(game.Request(SignInType::Download), ElementsAre(GameSignInFailed, CloudFailed, BackEndFailed));
    EXPECT_EQ(game.ProgressFiles(), progress);
}

} // namespace
} // namespace MyScript
