/*
 * Runs the client code of the game against the service over HTTP on loopback and, at the end,
 * against a service kept on the device. A test device signs in, starts calls as tasks and steps
 * through frames until they end. The real service is a separate process that can be frozen, killed
 * and restarted on the same database, which is how the tests tell a stored upload from a lost one;
 * a server of nonsense answers takes its place once.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/online/TestDevice.h"
#include "engine/storage/TemporaryFolder.h"
#include "service/Api.h"
#include "service/CloudCopies.h"
#include "service/OnDevice.h"
#include "service/ServiceProcess.h"

namespace Service {
namespace {

using namespace std::chrono_literals;
using Engine::TemporaryFolder;
using Engine::TestDevice;
using Records = CloudCopies::Records;
using testing::ElementsAre;
using testing::FieldsAre;

Records AllRecords(const std::string& text) {
    Records records;
    for (const std::string_view key : CloudCopies::RecordKeys) records.emplace(key, text);
    return records;
}

Engine::Task<> StartUpload(TestDevice& device, const Records& records) {
    return device.Online.Cloud.UpdateChildren(device.CloudPath, records);
}

// No value means that the call failed; empty records mean that it succeeded and nothing is stored.
// The tests depend on the difference.
std::optional<Records> Download(TestDevice& device) {
    const auto snapshot = device.Await(device.Online.Cloud.GetValue(device.CloudPath));
    return snapshot ? std::optional(snapshot->Children) : std::nullopt;
}

struct RealService : testing::Test {
    Engine::OnlineSettings SettingsFor(const TemporaryFolder& data) const { return {data.Path(), Process->Address()}; }

    // Devices keep the address they were made with, so the port has to stay the same. emplace()
    // ends the old process before it starts the new one.
    void Restart() {
        const int port = Process->Port();
        Process.emplace(File, port);
    }

    TemporaryFolder Host;
    TemporaryFolder Phone;
    std::filesystem::path File = Host.Path() / "service.sqlite";
    // Declared last so that the service is dead before the folder with its database goes.
    std::optional<ServiceProcess> Process{std::in_place, File};
};

TEST_F(RealService, TwoDevicesWithOneKeyShareACopyThatNobodyElseReaches) {
    Records records = AllRecords("{\n\t\"PlayerName\" : \"Nguyễn \\/ “🔥”\"\n}");
    std::string path;
    {
        TestDevice phone(SettingsFor(Phone));
        ASSERT_TRUE(phone.SignIn());
        path = phone.CloudPath;
        EXPECT_EQ(Download(phone), Records{});
        EXPECT_TRUE(phone.Await(StartUpload(phone, records)));
        // An update of one child replaces that child and leaves the rest, and an empty text is a
        // value like the others, not a removal.
        EXPECT_TRUE(phone.Await(StartUpload(phone, {{"Quest Data", ""}})));
        records["Quest Data"] = "";
    }
    {
        const TemporaryFolder data;
        TestDevice stranger(SettingsFor(data));
        ASSERT_TRUE(stranger.SignIn());
        EXPECT_EQ(Download(stranger), Records{});
        stranger.CloudPath = path;
        EXPECT_FALSE(Download(stranger));
        EXPECT_FALSE(stranger.Await(StartUpload(stranger, AllRecords("wiped"))));
    }
    const TemporaryFolder data;
    std::filesystem::copy(Phone.Path() / "Account Key", data.Path());
    TestDevice tablet(SettingsFor(data));
    ASSERT_TRUE(tablet.SignIn());
    EXPECT_EQ(Download(tablet), records);
}

TEST_F(RealService, ShowsNamesAndRanksOfSeveralPlayers) {
    // The ranks are those at the moment of posting: Lyra's 12 is first until 30 arrives, the
    // second 12 ties at rank 1, and 0 comes after three better scores. On the last page Lyra has
    // therefore dropped to 1.
    const Engine::LeaderboardEntry postings[] = {
        {0, "Lyra", 12}, {0, "Fourteen chars🔥", 30}, {1, "<b>Đức</b>", 12}, {3, "x'); DROP --", 0}};
    std::optional<std::vector<Engine::LeaderboardEntry>> page;
    for (const auto& [rank, name, score] : postings) {
        const TemporaryFolder data;
        TestDevice device(SettingsFor(data));
        Engine::BackEnd& backEnd = device.Online.BackEnd;
        ASSERT_TRUE(device.SignIn());
        EXPECT_EQ(device.Await(backEnd.UpdatePlayerName(name)), name);
        EXPECT_THAT(device.Await(backEnd.AddPlayerScore("EndlessGameMode", score)).value(),
                    FieldsAre(rank, name, score));
        page = device.Await(backEnd.GetScores("EndlessGameMode"));
    }
    EXPECT_THAT(page.value(), ElementsAre(FieldsAre(0, "Fourteen chars🔥", 30), FieldsAre(1, "Lyra", 12),
                                          FieldsAre(1, "<b>Đức</b>", 12), FieldsAre(3, "x'); DROP --", 0)));
}

TEST_F(RealService, CallsEndWhileItHangsOrIsDownAndWorkAgainAfterwards) {
    Engine::OnlineSettings settings = SettingsFor(Phone);
    settings.Timeout = 2s;
    TestDevice phone(settings);
    ASSERT_TRUE(phone.SignIn());

    // The system still completes connections for a stopped process, so the upload runs into its
    // time-out and not into a refusal. One step has to return long before that.
    Process->Freeze();
    const Engine::Task<> upload = StartUpload(phone, AllRecords("x"));
    phone.Step();
    EXPECT_FALSE(upload.IsDone()) << "the frame waited for the time-out";
    EXPECT_FALSE(phone.Await(upload));

    Process->Kill();
    EXPECT_FALSE(Download(phone));

    Restart();
    EXPECT_EQ(Download(phone), Records{});
}

TEST_F(RealService, AKillDuringAnUploadLeavesTheOldCopyOrTheNew) {
    TestDevice phone(SettingsFor(Phone));
    ASSERT_TRUE(phone.SignIn());
    const std::filesystem::path journal = File.string() + "-wal";
    Records stored;

    for (char round = 'a'; round <= 'j'; ++round) {
        // Each record of a round is filled with the same letter, so a mixture of two rounds equals
        // neither copy.
        const Records next = AllRecords(std::string(CloudCopies::LargestRecord, round));
        const auto untouched = std::filesystem::last_write_time(journal);
        const Engine::Task<> upload = StartUpload(phone, next);

        // The kill comes as the service starts to write, and a little later in each round.
        while (!upload.IsDone() && std::filesystem::last_write_time(journal) == untouched) phone.Step();
        // The delay grows with the square of the round: 0, 0.2 and 0.8 ms at first, 16.2 ms in the
        // last.
        std::this_thread::sleep_for((round - 'a') * (round - 'a') * 200us);
        Process->Kill();
        // Without a confirmation either copy is right, since the kill can fall between the commit
        // and the answer. A confirmed upload has to be there.
        const bool wasConfirmed = phone.Await(upload).has_value();

        Restart();
        const Records found = Download(phone).value();
        EXPECT_TRUE(found == next || (found == stored && !wasConfirmed)) << "round " << round;
        stored = found;
    }
}

TEST_F(RealService, RefusesWhatIsNotASmallJsonPost) {
    httplib::Client client(Process->Address());
    const auto statusOf = [](const httplib::Result& result) { return result ? result->status : 0; };
    // Valid JSON followed by blanks, two bytes over the limit, so only its size can be the reason
    // for a refusal. In chunks it has no Content-Length, and the limit must hold for what arrives.
    const std::string padded = "{}" + std::string(Api::LargestBody, ' ');
    const auto inChunks = [&](std::size_t, httplib::DataSink& sink) {
        sink.write(padded.data(), padded.size());
        sink.done();
        return true;
    };
    EXPECT_EQ(statusOf(client.Get("/v1/cloud/status")), 405);
    EXPECT_EQ(statusOf(client.Post("/v1/cloud/status", "", "multipart/form-data; boundary=x")), 415);
    EXPECT_EQ(statusOf(client.Post("/v1/cloud/status", padded, "application/json")), 413);
    EXPECT_EQ(statusOf(client.Post("/v1/cloud/status", inChunks, "application/json")), 413);
    EXPECT_EQ(statusOf(client.Post("/v1/cloud/status", "{}", "application/json")), 200);
}

TEST(StrangeService, GarbageOverHttpIsAFailure) {
    httplib::Server server;
    server.Post("/v1/cloud/status", [](auto&, httplib::Response& response) { response.body = "<html>\xff"; });
    server.Post("/v1/cloud/read", [](auto&, httplib::Response& response) {
        response.set_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
            const std::string blanks(1 << 16, ' ');
            return sink.write(blanks.data(), blanks.size());
        });
    });
    // A 307 repeats the POST at the new address, where the answer would pass for success; a client
    // that followed it would therefore fail the test.
    server.Post("/v1/cloud/update", [](auto&, httplib::Response& response) { response.set_redirect("/other", 307); });
    server.Post("/other", [](auto&, httplib::Response& response) { response.body = R"({"ok":true})"; });
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread joins when it goes out of scope, so stop() has to be reached first. An ASSERT
    // that returned early would leave the join waiting for ever.
    const std::jthread listener([&] { server.listen_after_bind(); });

    // Without a time-out to end it, the endless answer has to be cut off by its size.
    const TemporaryFolder data;
    TestDevice device({.DataFolder = data.Path(), .Address = fmt::format("http://127.0.0.1:{}/", port), .Timeout = 1h});
    EXPECT_FALSE(device.Await(device.Online.Cloud.Initialize()));
    EXPECT_FALSE(Download(device));
    EXPECT_FALSE(device.Await(StartUpload(device, {})));
    server.stop();
}

TEST(OnDeviceService, KeepsTheCopyBetweenGamesAndTouchesNothingUntilAsked) {
    const TemporaryFolder data;
    {
        TestDevice device({.DataFolder = data.Path(), .OnDevice = OnDevice(data.Path())});
        device.Step(10);
        EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
        ASSERT_TRUE(device.SignIn());
        EXPECT_TRUE(device.Await(StartUpload(device, AllRecords("saved"))));
    }
    {
        // The failed sign-in must not harm the copy, which the last device reads back.
        TestDevice device({.DataFolder = data.Path(), .OnDevice = OnDevice(data.Path() / "unwritable")});
        EXPECT_FALSE(device.SignIn());
    }
    TestDevice device({.DataFolder = data.Path(), .OnDevice = OnDevice(data.Path())});
    ASSERT_TRUE(device.SignIn());
    EXPECT_EQ(Download(device), AllRecords("saved"));
}

} // namespace
} // namespace Service
