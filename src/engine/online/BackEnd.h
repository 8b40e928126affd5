#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/online/Task.h"

namespace Engine {

class Channel;
class Transport;

struct LeaderboardEntry {
    /// The number of players with a higher score. Adding 1 never overflows.
    int Rank = 0;

    /// Typed by a stranger, so it is to be drawn literally.
    std::string PlayerName;
    double Score = 0.0;
};

/// Player names and leaderboards.
class BackEnd final : public Object {
public:
    explicit BackEnd(Transport& transport);
    ~BackEnd() override;

    Task<> Initialize();

    /// Gives the player's id, which is never empty.
    Task<std::string> SignIn(const std::string& authCode);

    /// Gives the name as the service stored it, which is never empty.
    Task<std::string> UpdatePlayerName(const std::string& name);

    /// Gives the player's entry, which holds their best score so far.
    Task<LeaderboardEntry> AddPlayerScore(const std::string& leaderboardId, double score);

    /// The best ten entries, highest first.
    Task<std::vector<LeaderboardEntry>> GetScores(const std::string& leaderboardId);

    Signal<> SignedIn;

    /// The service no longer honours the sign-in.
    Signal<> SignedOut;

private:
    void OnResponse(int status);

    std::unique_ptr<Channel> _channel;
    bool _isSignedIn = false;
};

} // namespace Engine
