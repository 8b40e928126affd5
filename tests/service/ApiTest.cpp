/*
 * Sends requests straight to the service's handler, with no network in between, against an SQLite
 * file in a temporary folder and a clock that moves only when a test moves it. A request is a
 * path, a token and a JSON body. Signing in goes through the same handler: the account gives a
 * token, the token buys one-time codes, and each code is traded for a cloud or back-end token. The
 * tests then look at refusals, at secrets and their expiry, and at leaderboard ranks.
 */
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/UserFile.h"
#include "service/Api.h"
#include "service/CloudCopies.h"

namespace Service {
namespace {

using Json = nlohmann::json;

struct ServiceApi : testing::Test {
    struct Session {
        std::string Key, Account, Cloud, BackEnd, Path;
    };

    Json Accepted(const std::string& path, const std::string& token, const Json& arguments = Json::object()) {
        const auto response = Server.Handle({path, token, arguments.dump()});
        EXPECT_EQ(response.Status, 200) << path << ": " << response.Body;
        return Json::parse(response.Body);
    }

    Json NewCode(const Session& session) { return {{"code", Accepted("/v1/account/code", session.Account)["code"]}}; }

    Session SignIn(int player) {
        // Pads the number on the left with the letter a to 64 characters: player 12 gets 62
        // letters and then 12. Each number thus has its own key, the same in every run.
        Session session{fmt::format("{:a>64}", player)};
        const Json account = Accepted("/v1/account/sign-in", "", {{"key", session.Key}});
        session.Account = account["token"];
        session.Path = "Game Data/" + account["player"].get<std::string>() + "/";
        session.Cloud = Accepted("/v1/cloud/sign-in", "", NewCode(session))["token"];
        session.BackEnd = Accepted("/v1/backend/sign-in", "", NewCode(session))["token"];
        return session;
    }

    static Json Score(Json score) { return {{"leaderboard", "EndlessGameMode"}, {"score", std::move(score)}}; }

    // SQLite in write-ahead mode keeps recent commits in the -wal file until a checkpoint, so both
    // files are needed to see what is stored.
    std::string StoredBytes() const {
        return Engine::ReadFile(File).value() + Engine::ReadFile(File.string() + "-wal").value();
    }

    // The order of these members counts: File needs Folder, Server needs File and reads Now, and
    // destruction in reverse lets go of the database before its folder.
    Engine::TemporaryFolder Folder;
    std::filesystem::path File = Folder.Path() / "service.sqlite";
    TimePoint Now = TimePoint(std::chrono::years(55));
    Api Server{File, [this] { return Now; }};
};

TEST_F(ServiceApi, ABadRequestGetsAReasonAndChangesNothing) {
    const Session me = SignIn(1);
    const Session other = SignIn(2);
    // The child being tested travels with a good one, so a request that was refused but half
    // applied would show up in the last read below.
    const auto upload = [&](const std::string& path, const char* key, Json text) {
        return Json{{"path", path}, {"children", {{"Achievement Data", "fine"}, {key, std::move(text)}}}}.dump();
    };
    // Put together by hand because dump() throws on invalid UTF-8, and the escape in one of the
    // names has to arrive as written.
    const auto name = [](const std::string& text) { return R"({"name":")" + text + R"("})"; };
    const std::string goodUpload = upload(me.Path, "Quest Data", "x");

    // Some cases lie one step past a limit. LargestBody bytes are still parsed and fail as JSON
    // with 400, and one byte more gives 413. A score of 1'000'001 is refused, while the rank test
    // below draws scores up to 1'000'000.
    const std::pair<int, Engine::ServiceRequest> cases[] = {
        {404, {"/v1/players", me.Cloud, "{}"}},
        {400, {"/v1/account/sign-in", "", R"({"key":"short"})"}},
        {400, {"/v1/account/sign-in", "", R"({"key":7})"}},
        {400, {"/v1/account/sign-in", "", R"({"key":)"}},
        {400, {"/v1/account/sign-in", "", std::string(Api::LargestBody, '[')}},
        {413, {"/v1/account/sign-in", "", std::string(Api::LargestBody + 1, ' ')}},
        {401, {"/v1/account/code", me.Cloud, "{}"}},
        {401, {"/v1/cloud/sign-in", "", Json{{"code", me.Account}}.dump()}},
        {401, {"/v1/cloud/update", "", goodUpload}},
        {401, {"/v1/cloud/update", me.BackEnd, goodUpload}},
        {401, {"/v1/cloud/update", "' OR 1=1 --", goodUpload}},
        {403, {"/v1/cloud/update", other.Cloud, goodUpload}},
        {403, {"/v1/cloud/read", other.Cloud, goodUpload}},
        {403, {"/v1/cloud/update", me.Cloud, upload(me.Path + "../" + other.Path, "Quest Data", "x")}},
        {400, {"/v1/cloud/update", me.Cloud, upload(me.Path, "Account Key", "x")}},
        {400, {"/v1/cloud/update", me.Cloud, upload(me.Path, "Quest Data/../x", "x")}},
        {400, {"/v1/cloud/update", me.Cloud, upload(me.Path, "Quest Data", nullptr)}},
        {413,
         {"/v1/cloud/update", me.Cloud,
          upload(me.Path, "Quest Data", std::string(CloudCopies::LargestRecord + 1, 'x'))}},
        {400, {"/v1/backend/name", me.BackEnd, name("Đức")}},
        {400, {"/v1/backend/name", me.BackEnd, name("Fifteen letters🔥")}},
        {400, {"/v1/backend/name", me.BackEnd, name("Ly\xc0\xafra")}},
        {400, {"/v1/backend/name", me.BackEnd, name("Ly\\nra")}},
        {400, {"/v1/backend/add-score", me.BackEnd, Score(-1).dump()}},
        {400, {"/v1/backend/add-score", me.BackEnd, Score(1'000'001).dump()}},
        {400, {"/v1/backend/add-score", me.BackEnd, Score(12.5).dump()}},
        {400, {"/v1/backend/add-score", me.BackEnd, Score("12").dump()}},
        {404, {"/v1/backend/add-score", me.BackEnd, R"({"leaderboard":"Other","score":1})"}},
    };
    const std::string before = StoredBytes();
    for (const auto& [status, request] : cases) {
        const auto response = Server.Handle(request);
        EXPECT_EQ(response.Status, status) << request.Path << ' ' << request.Body.substr(0, 120);
        EXPECT_NE(Json::parse(response.Body).value("error", ""), "");
    }
    // Compared outside EXPECT_EQ, which would print both databases on failure.
    EXPECT_TRUE(StoredBytes() == before);
    EXPECT_EQ(Accepted("/v1/cloud/read", me.Cloud, {{"path", me.Path}})["children"], Json::object());
}

TEST_F(ServiceApi, CodesWorkOnceAndEverySecretExpiresAndIsStoredOnlyAsAHash) {
    const Session me = SignIn(1);
    const Json used = NewCode(me);
    const Json late = NewCode(me);
    const std::string stored = StoredBytes();
    for (const std::string& secret : {me.Key, me.Account, me.Cloud, me.BackEnd, late["code"].get<std::string>()}) {
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }

    // Both codes date from the same moment. At 59 seconds one still works, and at 60 the other has
    // run out.
    Now += std::chrono::seconds(59);
    Accepted("/v1/cloud/sign-in", "", used);
    EXPECT_EQ(Server.Handle({"/v1/backend/sign-in", "", used.dump()}).Status, 401);
    Now += std::chrono::seconds(1);
    EXPECT_EQ(Server.Handle({"/v1/cloud/sign-in", "", late.dump()}).Status, 401);
    Now += Accounts::TokenLifetime;
    EXPECT_EQ(Server.Handle({"/v1/account/code", me.Account, "{}"}).Status, 401);
}

TEST_F(ServiceApi, RanksAndThePageAgreeWithSortingEveryonesBest) {
    std::vector<Session> players;
    for (int i = 0; i < 25; ++i) players.push_back(SignIn(i));
    // -1 lies below every score that can be posted, so players without one never count as better.
    std::vector<int> bests(players.size(), -1);
    // A rank is the number of strictly better players, so bests of 30, 12, 12 and 0 have the ranks
    // 0, 1, 1 and 3.
    const auto countAbove = [&](int score) {
        return std::ranges::count_if(bests, [&](int best) { return best > score; });
    };

    // The ranges grow, so that there are ties at first and every level of the tallies comes into play.
    std::mt19937 random(1);
    for (const int range : {3, 70, 2'000, 70'000, 1'000'001}) {
        for (int posting = 0; posting < 50; ++posting) {
            // mt19937 yields the same numbers on every platform, which the standard distributions
            // do not promise; plain remainders keep the sequence repeatable.
            const std::size_t player = random() % players.size();
            const int score = static_cast<int>(random() % range);
            bests[player] = std::max(bests[player], score);
            const Json entry = Accepted("/v1/backend/add-score", players[player].BackEnd, Score(score));
            ASSERT_EQ(entry["score"], bests[player]);
            ASSERT_EQ(entry["rank"], countAbove(bests[player]));
        }

        std::vector<int> sorted = bests;
        std::ranges::sort(sorted, std::greater());
        const Json page = Accepted("/v1/backend/scores", players[0].BackEnd, Score(0))["entries"];
        ASSERT_EQ(page.size(), 10u);
        for (std::size_t i = 0; i < page.size(); ++i) {
            EXPECT_EQ(page[i]["score"], sorted[i]);
            EXPECT_EQ(page[i]["rank"], countAbove(sorted[i]));
        }
    }
}

} // namespace
} // namespace Service
