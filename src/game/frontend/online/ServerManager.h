#pragma once

#include "engine/scene/Component.h"
#include "game/core/save/SaveRecords.h"
#include "game/frontend/online/GameDataPanel.h"
#include "game/frontend/online/LeaderboardPanel.h"

namespace MyScript {

/// The cloud copy of the save and the endless mode's leaderboard. Nothing goes online until `ServerSignIn` asks for one
/// of them. That runs the sign-in chain and then the action, and a modal reports how each went.
class ServerManager final : public Engine::Singleton<ServerManager> {
public:
    using SignInType = MyScript::SignInType;
    enum class LeaderboardType { PlayerScore = 0, PlayersScore = 5 };

    ServerManager();

    static ServerData GetSaveData() { return Instance()._data; }
    static void SetSaveData(const ServerData& record);

    bool IsConnectingToCloud() const { return _isConnectingToCloud; }
    bool IsConnectingToLeaderboard() const { return _isConnectingToLeaderboard; }
    bool IsPlayerNameSet() const { return !_data.PlayerName.empty(); }

    /// Otherwise the cached page is shown, since posting again would add nothing.
    bool CanUpdateLeaderboard() const;

    /// The signed-in user's node. The id in the record has no say in it, because a file can hold anyone's.
    std::string GetDataPath() const;

    int UpdateLeaderboardHours = 0;
    GameDataPanel GameData;
    LeaderboardPanel Leaderboard;

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Routine SignIn(SignInType type);
    Engine::Routine RunSignInChain();
    Engine::Routine AuthenticateGameSignIn();
    Engine::Routine InitializeCloud();
    Engine::Routine AuthenticateCloud();
    Engine::Routine InitializeBackEnd();
    Engine::Routine AuthenticateBackEnd();
    void ShowSupportId() const;

    void OnUploadButtonClick();
    void OnDownloadButtonClick();
    Engine::Routine OnUploadConfirmButtonClick();
    Engine::Routine OnDownloadConfirmButtonClick();
    void LoadDownloadedRecords();

    void SetPlayerName();
    void OnPlayerNameSubmitted(const std::string& name);
    Engine::Routine SetPlayerName(std::string name);

    Engine::Routine DisplayLeaderboard();
    Engine::Routine UpdateLeaderboard(LeaderboardType type);
    Engine::Routine UpdatePlayerScore();
    Engine::Routine UpdatePlayersScore();
    void ShowCachedLeaderboard() const;
    void ShowPlayerEntry() const;

    ServerData _data;
    std::string _cloudUserId;

    // The chain's steps. One that has succeeded is never repeated.
    bool _isGameSignInAuthenticated = false;
    bool _isCloudInitialized = false;
    bool _isCloudAuthenticated = false;
    bool _isBackEndInitialized = false;
    bool _isBackEndAuthenticated = false;

    bool _isConnectingToCloud = false;
    bool _isConnectingToLeaderboard = false;
};

} // namespace MyScript
