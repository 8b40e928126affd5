/*
 * Turns calls for names and scores into JSON requests on one channel, and the answers into checked
 * values. The readers throw on a malformed answer, which the channel logs and turns into a failed
 * task. A sign-in stores the token for later calls and sets a flag, and OnResponse uses that flag
 * to tell when the sign-in is lost.
 */
#include "engine/online/BackEnd.h"

#include <stdexcept>

#include "engine/base/Math.h"
#include "engine/online/Channel.h"

namespace Engine {
namespace {

using Json = Channel::Json;

constexpr std::size_t LongestNameBytes = 256;

std::string ReadName(const Json& holder) {
    auto name = holder.at("name").get<std::string>();
    if (name.empty() || name.size() > LongestNameBytes) throw std::runtime_error("malformed player name");
    return name;
}

LeaderboardEntry ReadEntry(const Json& entry) {
    const int rank = TruncateToInt(entry.at("rank").get<double>());
    // Zero is a valid rank, for a player whom nobody beats. The largest int is refused because
    // Rank + 1 would overflow on it.
    if (rank < 0 || rank == std::numeric_limits<int>::max()) throw std::runtime_error("malformed rank");
    return {rank, ReadName(entry), entry.at("score").get<double>()};
}

std::vector<LeaderboardEntry> ReadPage(const Json& answer) {
    const Json& entries = answer.at("entries");
    if (!entries.is_array() || entries.size() > ScorePageSize) throw std::runtime_error("malformed score page");
    std::vector<LeaderboardEntry> page;
    for (const Json& entry : entries) page.push_back(ReadEntry(entry));
    return page;
}

} // namespace

BackEnd::BackEnd(Transport& transport) : _channel(std::make_unique<Channel>(transport)) {
    _channel->Responded.Connect(*this, &BackEnd::OnResponse);
}

BackEnd::~BackEnd() = default;

Task<> BackEnd::Initialize() {
    return _channel->CheckStatus("/v1/backend/status");
}

Task<std::string> BackEnd::SignIn(const std::string& authCode) {
    return _channel->Call("/v1/backend/sign-in", {{"code", authCode}}, [this](const Json& answer) {
        // Throws on a malformed answer, before the flag or the signal. Listeners of SignedIn can
        // already make calls with the new token.
        std::string playerId = _channel->AcceptSignIn(answer);
        _isSignedIn = true;
        SignedIn.Emit();
        return playerId;
    });
}

Task<std::string> BackEnd::UpdatePlayerName(const std::string& name) {
    return _channel->Call("/v1/backend/name", {{"name", name}}, ReadName);
}

Task<LeaderboardEntry> BackEnd::AddPlayerScore(const std::string& leaderboardId, double score) {
    return _channel->Call("/v1/backend/add-score", {{"leaderboard", leaderboardId}, {"score", score}}, ReadEntry);
}

Task<std::vector<LeaderboardEntry>> BackEnd::GetScores(const std::string& leaderboardId) {
    return _channel->Call("/v1/backend/scores", {{"leaderboard", leaderboardId}}, ReadPage);
}

void BackEnd::OnResponse(int status) {
    // Reading the flag also clears it, so several refused calls in a row emit SignedOut once, and
    // a refusal before any sign-in emits nothing.
    if (status == ServiceResponse::Unauthorized && std::exchange(_isSignedIn, false)) SignedOut.Emit();
}

} // namespace Engine
