#include <gmock/gmock.h>

#include "engine/online/CrashReporter.h"
#include "engine/online/HttpTransport.h"
#include "engine/online/TestDevice.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/UnfitFiles.h"
#include "engine/storage/UserFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// A device whose service gives `Answer` to everything.
struct ScriptedService : testing::Test {
    ServiceResponse Answer;
    TemporaryFolder Folder;
    TestDevice Device{{.DataFolder = Folder.Path(), .OnDevice = [this](const ServiceRequest&) { return Answer; }}};
    OnlineServices& Online = Device.Online;
};

TEST_F(ScriptedService, OnlyAnExplicitSuccessCounts) {
    const ServiceResponse failures[] = {
        {200, ""},   {200, "<html>Hotel Wi-Fi</html>"}, {200, "{}"}, {200, R"({"ok":false})"}, {200, R"({"ok":1})"},
        {200, "[]"}, {200, std::string(1 << 20, '[')},  {0, "down"}, {500, R"({"ok":true})"},  {302, R"({"ok":true})"},
    };
    for (const auto& failure : failures) {
        Answer = failure;
        EXPECT_FALSE(Device.Await(Online.Cloud.UpdateChildren("node", {}))) << failure.Body.substr(0, 30);
    }
    Answer = {200, R"({"ok":true})"};
    EXPECT_TRUE(Device.Await(Online.Cloud.UpdateChildren("node", {})));
    EXPECT_FALSE(Device.Await(Online.Cloud.UpdateChildren("node", {{"Quest Data", "not UTF-8: \xff"}})));
}

TEST_F(ScriptedService, ASuccessWithNonsenseInItIsAFailure) {
    const char* bodies[] = {
        R"({"ok":true})",
        R"({"ok":true, "protocol":2, "code":"", "player":"", "token":"a", "children":{"Quest Data":7}, "entries":{}})",
        R"({"ok":true, "player":"a", "token":"a\r\nHost: b", "children":null, "entries":[{"rank":0, "name":"Lyra"}]})",
        R"({"ok":true, "player":"../a", "token":"a", "entries":[{"rank":1e99, "name":"Lyra", "score":1}]})",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        Answer = {200, body};
        EXPECT_FALSE(Device.Await(Online.GameSignIn.ManuallyAuthenticate()));
        EXPECT_FALSE(Device.Await(Online.GameSignIn.RequestAuthCode()));
        EXPECT_FALSE(Device.Await(Online.Cloud.Initialize()));
        EXPECT_FALSE(Device.Await(Online.Cloud.GetValue("node")));
        EXPECT_FALSE(Device.Await(Online.BackEnd.UpdatePlayerName("Lyra")));
        EXPECT_FALSE(Device.Await(Online.BackEnd.GetScores("board")));
    }
}

TEST_F(ScriptedService, ListenersFollowTheConnectionAndTheSignIn) {
    const ServiceResponse welcome{200, R"({"ok":true, "protocol":1, "player":"a", "token":"b"})"};
    Answer = welcome;
    Device.Await(Online.Cloud.SignIn("code"));
    std::vector<bool> connection;
    Online.Cloud.WatchConnection(Online, [&](bool isConnected) { connection.push_back(isConnected); });
    for (const auto& answer : {ServiceResponse{}, welcome}) {
        Answer = answer;
        Device.Run(70.0f);
    }
    EXPECT_THAT(connection, ElementsAre(true, false, true));

    std::vector<bool> signIn;
    Online.BackEnd.SignedIn.Connect(Online, [&] { signIn.push_back(true); });
    Online.BackEnd.SignedOut.Connect(Online, [&] { signIn.push_back(false); });
    for (const auto& answer : {ServiceResponse{401}, welcome, ServiceResponse{401}}) {
        Answer = answer;
        Device.Await(Online.BackEnd.SignIn("code"));
    }
    EXPECT_THAT(signIn, ElementsAre(true, false));
}

TEST(AccountKey, IsMadeOnceKeptPrivateAndNeverReplaced) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "Account Key";
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const AccountKey key(folder.Path());
    EXPECT_FALSE(key.Read());

    const auto made = key.ReadOrCreate();
    ASSERT_TRUE(made);
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);

    fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(key.ReadOrCreate(), made);
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);

    ReplaceFile(file, made->substr(1));
    EXPECT_FALSE(key.ReadOrCreate());
    EXPECT_EQ(ReadFile(file), made->substr(1));
}

TEST(AccountKey, SignsInWithNoKeyFromAFileThatCannotHoldOneAndLeavesIt) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "Account Key";
    const AccountKey key(folder.Path());
    for (const auto& [kind, make, problem] : UnfitFiles) {
        fs::remove(file);
        make(file);
        const fs::file_type type = fs::symlink_status(file).type();

        EXPECT_FALSE(key.Read()) << kind;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(key.ReadOrCreate()) << kind;
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(
                        fmt::format("emberdelve: Cannot sign in: cannot read \"{}\": {}\n", file.string(), problem)))
            << kind;
        EXPECT_EQ(fs::symlink_status(file).type(), type) << kind;
    }
}

TEST(HttpTransport, TakesPlainHttpOnlyToThisMachine) {
    for (const char* address :
         {"https://example.com/game/", "http://127.0.0.1:8750", "http://localhost", "http://[::1]"}) {
        EXPECT_NO_THROW(HttpTransport(address, {})) << address;
    }
    for (const char* address : {"http://example.com", "http://192.168.1.2", "http://127.0.0.1.example.com",
                                "http://localhost@example.com", "ftp://127.0.0.1", "file:///etc", "example.com"}) {
        EXPECT_THROW(HttpTransport(address, {}), std::invalid_argument) << address;
    }
}

TEST(CrashReporterDeathTest, ReportsOnStandardErrorAndInAFile) {
    const TemporaryFolder folder;
    const auto crash = [&] {
        ReportUncaughtExceptions(folder.Path());
        std::thread([] { throw std::runtime_error("the floor gave way"); }).join();
    };
    EXPECT_DEATH(crash(), "the floor gave way");
    EXPECT_THAT(ReadFile(folder.Path() / CrashReportFileName).value_or(""), testing::HasSubstr("the floor gave way"));
}

} // namespace
} // namespace Engine
