#pragma once

#include <map>

#include "engine/online/Protocol.h"
#include "game/TestGame.h"

namespace MyScript {

/// The terms in the bodies of modals, oldest first, without their leading "Server/".
using Messages = std::vector<std::string>;

/// Stands between a game and the service inside it. It must outlive the game.
class Interceptor {
public:
    Playtest::DriverOptions Options();

    /// From now on, answers this call in the service's place.
    void Forge(const std::string& path, Engine::ServiceResponse answer) { _forgeries[path] = std::move(answer); }
    void Clear() { _forgeries.clear(); }

    /// The path of every call so far.
    std::vector<std::string> Calls;

private:
    std::map<std::string, Engine::ServiceResponse> _forgeries;
};

/// The real game, with what a player does online. Each action runs until its answer is on the screen.
class OnlineGame : public TestGame {
public:
    using TestGame::TestGame;

    /// Waits in real time, since the service may be another process.
    void Await(const std::function<bool()>& condition);

    Messages OpenModals() const;

    /// Taps away the text modals on top, and gives all that were open.
    Messages Dismiss();

    /// These give what `Dismiss` does.
    Messages Request(SignInType type);
    Messages Agree();

    /// These sign in without a complaint, agree, and give the outcome.
    Messages Upload();
    Messages Download();

    void SubmitName(std::string_view name);
    void ChooseName(std::string_view name);

    /// The leaderboard's rows, and the player's own, as "rank name score".
    std::vector<std::string> Rows() const;
    std::string OwnRow() const;

    /// The text of every record's file but the online one's.
    std::map<std::string, std::string> ProgressFiles();
};

} // namespace MyScript
