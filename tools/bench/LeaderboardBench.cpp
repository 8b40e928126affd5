#include <random>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/storage/TemporaryFolder.h"
#include "service/Api.h"
#include "service/Leaderboard.h"

namespace Service {
namespace {

constexpr std::int64_t MostCallers = 20'000;
constexpr int HighestFirstScore = 100'000;

/// A database file full of ranked players. The callers among them are signed in, and spread evenly over it.
struct Population {
    struct Caller {
        std::string Token;
        int Best;
    };

    explicit Population(std::int64_t players) {
        Database database(File);
        Transaction transaction(database);
        Accounts accounts(database);
        Leaderboard board(database);
        const std::int64_t stride = std::max<std::int64_t>(players / MostCallers, 1);
        const TimePoint now = std::chrono::system_clock::now();
        for (std::int64_t i = 0; i < players; ++i) {
            const Player player = accounts.SignIn(fmt::format("{:064x}", i));
            const int score = static_cast<int>(Random() % HighestFirstScore);
            board.AddScore(player, score);
            if (i % stride == 0) Callers.push_back({accounts.IssueToken(player, Scope::BackEnd, now), score});
        }
        transaction.Commit();
    }

    Engine::TemporaryFolder Folder;
    std::filesystem::path File = Folder.Path() / "service.sqlite";
    std::mt19937 Random{1};
    std::vector<Caller> Callers;
};

/// A player beats their own best, learns their rank and reads the page.
void PostScoreAndReadPage(benchmark::State& state) {
    // The library calls this several times for each size, and a million players take a while to make.
    static std::map<std::int64_t, Population> populations;
    Population& population = populations.try_emplace(state.range(0), state.range(0)).first->second;
    Api api(population.File);

    for ([[maybe_unused]] auto _ : state) {
        auto& [token, best] = population.Callers[population.Random() % population.Callers.size()];
        const std::string body = fmt::format(R"({{"leaderboard":"{}","score":{}}})", Leaderboard::Id, ++best);
        for (const char* path : {"/v1/backend/add-score", "/v1/backend/scores"}) {
            const Engine::ServiceResponse response = api.Handle({path, token, body});
            if (response.Status != Engine::ServiceResponse::Ok) throw std::runtime_error(response.Body);
        }
    }
}

BENCHMARK(PostScoreAndReadPage)->Name("Leaderboard")->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Service
