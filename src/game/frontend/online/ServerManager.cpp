/*
 * Signs the player in to the game account, the cloud and the back end, then runs the upload,
 * download or leaderboard that was asked for. Requests arrive as ServerSignIn events, and SignIn
 * runs the steps still open before it picks the action. The record in _data holds the ids, the
 * player's name and the cached leaderboard; the routines change it and then save it. Since they
 * suspend at each online call, other code runs in between, and two flags turn away a second
 * sign-in or leaderboard update while one is under way.
 */
#include "game/frontend/online/ServerManager.h"

#include "engine/base/Strings.h"
#include "engine/online/OnlineServices.h"
#include "engine/scene/Time.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "game/core/GetManager.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/frontend/SettingManager.h"
#include "game/stats/Statistics.h"

namespace MyScript {

using Engine::Routine;

namespace {

constexpr std::string_view Title = "Server/Server";
constexpr std::string_view CloudSignInFailed = "Server/Cloud/Authenticate Failed";
constexpr std::string_view BackEndSignInFailed = "Server/Back End/Authenticate Failed";
constexpr std::string_view NameAlreadySet = "Server/PlayerName/Already Set Player Name";
constexpr std::string_view LeaderboardFailed = "Server/Leaderboard/Error";

// Names the board both for posting the score and for fetching the page, so that the two calls
// speak of the same one.
constexpr const char* LeaderboardId = "EndlessGameMode";

Engine::OnlineServices& Online() {
    return Engine::OnlineServices::Instance();
}

void ShowModal(std::string_view message, std::string_view title = Title) {
    ModalManager::CreateTextModal(title, message);
}

/// For a failure of the files on this device, which the player may want to look at.
void ShowModalWithFolder(std::string_view message) {
    ModalManager::CreateTextModal(Title, message, true, true, {Engine::DataFolder::Path().string()});
}

void ShowGameSignInFailure() {
    ShowModal("Server/Game Sign-In/Connection Failed", "Server/Game Sign-In/Title");
}

void Confirm(std::string_view question, ModalAction onYes, bool shouldQuickClose = true,
             const ModalValues& values = {}) {
    ModalManager::CreateConfirmModal(Title, question, "General/Yes", "General/No", std::move(onYes), {}, true,
                                     shouldQuickClose, values);
}

void ShowConnection(Engine::Text& label, bool isConnected) {
    label.SetTerm(isConnected ? "Server/Connected" : "Server/Disconnected");
    label.Style.Color = GetManager::GetColor(isConnected ? StatColorType::Positive : StatColorType::Negative);
}

// The rank stays counted from zero, as the row adds the one, and the score loses its fraction. The
// time stamp is what CanUpdateLeaderboard measures the age from, so an entry is converted when it
// arrives, not when it is shown.
ServerData::LeaderboardEntryStats ToCached(const Engine::LeaderboardEntry& entry) {
    return {entry.Rank, entry.PlayerName, Engine::TruncateToInt(entry.Score), Engine::Time::WallClock()};
}

} // namespace

// Zero passes the check and means that the cached leaderboard is out of date as soon as it is
// stored.
ServerManager::ServerManager() {
    Engine::ConfigReader::Open("config/leaderboard.json", [this](Engine::ConfigReader& in) {
        in.Required("UpdateLeaderboardHours", UpdateLeaderboardHours);
        in.Check(UpdateLeaderboardHours >= 0, "UpdateLeaderboardHours", "must not be negative");
    });
}

void ServerManager::OnCreate() {
    SaveSystem::Own<ServerData>(*this);

    // The buttons only raise the event that OnEnable listens for. A click therefore goes through
    // the sign-in chain like any other request, and the confirm question comes after it.
    GameData.UploadButton->OnClick.Connect(*this, [] { Events::ServerSignIn::Trigger(SignInType::Upload); });
    GameData.DownloadButton->OnClick.Connect(*this, [] { Events::ServerSignIn::Trigger(SignInType::Download); });
    GameData.OnDeviceNotice->SetShown(Online().IsOnDevice());
    // Nobody has signed in yet. The callbacks registered in AuthenticateCloud and
    // InitializeBackEnd change these labels later.
    ShowConnection(*GameData.IsCloudConnectedText, false);
    ShowConnection(*GameData.IsBackEndConnectedText, false);

    for (Engine::Button* button : {Leaderboard.CloseButton, Leaderboard.DimmedButton})
        button->OnClick.Connect(*this, [this] { Leaderboard.LeaderboardObj->SetShown(false); });
}

void ServerManager::OnEnable() {
    // The type is handed over by value, so the routine keeps no reference to the event while it is
    // suspended.
    Listen<Events::ServerSignIn>([this](const Events::ServerSignIn& request) { StartRoutine(SignIn(request.Type)); });
}

// Replaces the whole record, ids included, but leaves _cloudUserId alone, so loading a record
// cannot change which cloud node is used.
void ServerManager::SetSaveData(const ServerData& record) {
    Instance()._data = record;
    Instance().ShowSupportId();
}

void ServerManager::ShowSupportId() const {
    GameData.GameDataSupportID->SetText(_data.CloudID.empty() ? "..." : _data.CloudID);
}

Routine ServerManager::SignIn(SignInType type) {
    // The exchange sets the flag and returns its old value: the first request gets false and goes
    // on, while one that comes during the chain gets true and ends with a message. The flag is
    // lowered when the chain ends, so it does not cover the action that follows.
    if (std::exchange(_isConnectingToCloud, true)) co_return ShowModal("Server/Cloud/Is Connecting");
    co_await RunSignInChain();
    _isConnectingToCloud = false;

    if (!_isCloudAuthenticated) {
        // The chain stopped short of the back end, so that has failed too.
        ShowModal(CloudSignInFailed);
        co_return ShowModal(BackEndSignInFailed);
    }

    // The action goes ahead without the back end, which the cloud copy does not need.
    switch (type) {
        case SignInType::Normal: break;
        // Upload and download only open a question here, so the save below runs before the player
        // has answered. The leaderboard is awaited first.
        case SignInType::Upload: OnUploadButtonClick(); break;
        case SignInType::Download: OnDownloadButtonClick(); break;
        case SignInType::EndlessLeaderboard: co_await DisplayLeaderboard(); break;
    }
    SaveSystem::Save<ServerData>();
}

// Runs the steps in order and stops at the first that fails, since each builds on those before it.
// If AuthenticateCloud failed last time, the next request skips the first two steps and starts at
// the third.
Routine ServerManager::RunSignInChain() {
    struct Step {
        Routine (ServerManager::*Run)();
        // A reference to the manager's own flag, because the loop reads it again after the step
        // has run. A copy would still hold false and end the chain after any step that had just
        // succeeded.
        const bool& HasSucceeded;
    };
    const Step steps[] = {
        {&ServerManager::AuthenticateGameSignIn, _isGameSignInAuthenticated},
        {&ServerManager::InitializeCloud, _isCloudInitialized},
        {&ServerManager::AuthenticateCloud, _isCloudAuthenticated},
        {&ServerManager::InitializeBackEnd, _isBackEndInitialized},
        {&ServerManager::AuthenticateBackEnd, _isBackEndAuthenticated},
    };
    for (const Step& step : steps) {
        if (!step.HasSucceeded) co_await (this->*step.Run)();
        if (!step.HasSucceeded) break;
    }
}

Routine ServerManager::AuthenticateGameSignIn() {
    auto account = co_await Online().GameSignIn.Authenticate();
    // The manual sign-in is a fallback for when the first attempt gives no account. If both fail,
    // the flag stays false and the next request starts here again.
    if (!account) account = co_await Online().GameSignIn.ManuallyAuthenticate();
    if (!account) co_return ShowGameSignInFailure();
    _isGameSignInAuthenticated = true;
}

Routine ServerManager::InitializeCloud() {
    const auto available = co_await Online().Cloud.Initialize();
    if (!available) co_return ShowModal("Server/Cloud/Not Initialized");
    _isCloudInitialized = true;
}

Routine ServerManager::AuthenticateCloud() {
    const auto code = co_await Online().GameSignIn.RequestAuthCode();
    if (!code) co_return ShowGameSignInFailure();
    const auto user = co_await Online().Cloud.SignIn(*code);
    if (!user) co_return ShowModal(CloudSignInFailed);

    _isCloudAuthenticated = true;
    // Both get the same id. The one in the record is shown and saved, while GetDataPath reads only
    // _cloudUserId.
    _data.CloudID = _cloudUserId = *user;
    ShowSupportId();
    // Registered once, because the chain skips this step after its flag has been set.
    Online().Cloud.WatchConnection(
        *this, [this](bool isConnected) { ShowConnection(*GameData.IsCloudConnectedText, isConnected); });
    SaveSystem::Save<ServerData>();
}

Routine ServerManager::InitializeBackEnd() {
    const auto available = co_await Online().BackEnd.Initialize();
    if (!available) co_return ShowModal("Server/Back End/Not Initialized");

    _isBackEndInitialized = true;
    // Connected before AuthenticateBackEnd runs, so that the label is already listening when the
    // sign-in happens.
    Online().BackEnd.SignedIn.Connect(*this, [this] { ShowConnection(*GameData.IsBackEndConnectedText, true); });
    Online().BackEnd.SignedOut.Connect(*this, [this] { ShowConnection(*GameData.IsBackEndConnectedText, false); });
}

Routine ServerManager::AuthenticateBackEnd() {
    const auto code = co_await Online().GameSignIn.RequestAuthCode();
    // Without a code this stays empty, so a missing code and a refused sign-in end in the same
    // message.
    std::optional<std::string> player;
    if (code) player = co_await Online().BackEnd.SignIn(*code);

    _isBackEndAuthenticated = player.has_value();
    if (player) {
        _data.BackEndID = *player;
    } else {
        ShowModal(BackEndSignInFailed);
    }
    SaveSystem::Save<ServerData>();
}

// An id "abc" gives "Game Data/abc/". Until AuthenticateCloud has succeeded the id is empty and
// the path names no user, so this is for use after the sign-in.
std::string ServerManager::GetDataPath() const {
    return fmt::format("Game Data/{}/", _cloudUserId);
}

void ServerManager::OnUploadButtonClick() {
    Confirm("Server/Cloud/Upload Data Confirm", [this] { StartRoutine(OnUploadConfirmButtonClick()); });
}

void ServerManager::OnDownloadButtonClick() {
    Confirm("Server/Cloud/Download Data Confirm", [this] { StartRoutine(OnDownloadConfirmButtonClick()); });
}

Routine ServerManager::OnUploadConfirmButtonClick() {
    constexpr std::string_view Failed = "Server/Cloud/Upload Data Failed";

    // The records are read before anything is sent, so if they cannot be read the cloud copy stays
    // as it was.
    const auto records = SaveSystem::GetDataAsDictionary();
    if (!records) co_return ShowModalWithFolder("Server/Cloud/Upload Data Unreadable");
    const std::map<std::string, std::string> children(records->begin(), records->end());
    const auto stored = co_await Online().Cloud.UpdateChildren(GetDataPath(), children);
    ShowModal(stored ? "Server/Cloud/Upload Data Success" : Failed);
}

Routine ServerManager::OnDownloadConfirmButtonClick() {
    constexpr std::string_view Failed = "Server/Cloud/Download Data Failed";

    const auto node = co_await Online().Cloud.GetValue(GetDataPath());
    if (!node) co_return ShowModal(Failed);
    // A request that failed and a user who has no copy yet are told apart: the second gets a
    // message of its own.
    if (!node->Exists()) co_return ShowModal("Server/Cloud/Download Data Empty");

    SaveSnapshot records;
    for (const auto& [key, text] : node->Children) records[key] = text;
    // Any result not named below counts as a success, so a new kind of failure needs its own line
    // here, or the player is told that the download went well.
    const DownloadResult result = SaveSystem::LoadDataFromServer(records);
    if (result == DownloadResult::Invalid) co_return ShowModal(Failed);
    if (result == DownloadResult::Unwritable) co_return ShowModalWithFolder("Server/Cloud/Download Data Unwritable");
    if (result == DownloadResult::BeingUndone) co_return ShowModalWithFolder("Server/Cloud/Download Data Being Undone");
    if (result == DownloadResult::EarlierBeingUndone)
        co_return ShowModalWithFolder("Server/Cloud/Download Data Earlier Being Undone");
    if (result == DownloadResult::EarlierBeingCleared)
        co_return ShowModalWithFolder("Server/Cloud/Download Data Earlier Being Cleared");
    if (result == DownloadResult::EarlierUnsavedUntilRestart)
        co_return ShowModalWithFolder("Server/Cloud/Download Data Earlier Unsaved Until Restart");
    LoadDownloadedRecords();
    ShowModal("Server/Cloud/Download Data Success");
}

/// Whatever ids the copy holds, the player is still the one who signed in.
void ServerManager::LoadDownloadedRecords() {
    // Copied before the load, which can replace _data. The cloud id needs no copy, as _cloudUserId
    // lies outside the record. Only the two ids are put back: the name and the cached leaderboard
    // stay as the load left them.
    const std::string backEndId = _data.BackEndID;
    SaveSystem::Load();
    _data.CloudID = _cloudUserId;
    _data.BackEndID = backEndId;
    ShowSupportId();
    SaveSystem::Save<ServerData>();
}

void ServerManager::SetPlayerName() {
    ModalManager::CreateInputModal(
        "Server/PlayerName/Set Player Name", "Server/PlayerName/Description",
        [this](const std::string& name) { OnPlayerNameSubmitted(name); }, {}, true, false);
}

void ServerManager::OnPlayerNameSubmitted(const std::string& name) {
    // A name can be set only once. SetPlayerName checks again, because the record may have changed
    // while the confirm question was open.
    if (IsPlayerNameSet()) return ShowModal(NameAlreadySet);
    // Counts UTF-16 units, not bytes or visible characters: the single emoji U+1F600 counts as
    // two. Both limits are themselves allowed lengths.
    const std::size_t length = Engine::CountUtf16Units(name);
    if (length < Engine::ShortestPlayerName || length > Engine::LongestPlayerName)
        return ShowModal("Server/PlayerName/Minimum Character Length");
    // The name is captured by copy, since the reference may be gone by the time the player
    // answers, and the routine takes it by value to keep it across its own wait.
    Confirm("Server/PlayerName/Confirm Name", [this, name] { StartRoutine(SetPlayerName(name)); }, false, {name});
}

Routine ServerManager::SetPlayerName(std::string name) {
    if (IsPlayerNameSet()) co_return ShowModal(NameAlreadySet);
    const auto stored = co_await Online().BackEnd.UpdatePlayerName(name);
    if (!stored) co_return ShowModal(BackEndSignInFailed);

    // Keeps the name the back end returned, not the one typed. From here on IsPlayerNameSet is
    // true.
    _data.PlayerName = *stored;
    ModalManager::CreateTextModal(Title, "Server/PlayerName/Name Set", true, false, {*stored});
    SaveSystem::Save<ServerData>();
}

Routine ServerManager::DisplayLeaderboard() {
    // Setting a name does not lead on to the leaderboard: this request ends with the input modal,
    // and the player has to ask again.
    if (!IsPlayerNameSet()) co_return SetPlayerName();
    if (!CanUpdateLeaderboard()) co_return ShowCachedLeaderboard();
    // The score is posted first, so that the page is requested after it. A failed post does not
    // stop the second call, and that is the one that opens the window.
    co_await UpdateLeaderboard(LeaderboardType::PlayerScore);
    co_await UpdateLeaderboard(LeaderboardType::PlayersScore);
}

// The age is a fraction of hours, so 90 minutes count as 1.5 and do not reach a limit of 2. A test
// build or a run better than the last goes online whatever the age.
bool ServerManager::CanUpdateLeaderboard() const {
    const std::chrono::duration<double, std::chrono::hours::period> age =
        Engine::Time::WallClock() - _data.EndlessGameModeEntry.LastLeaderboardUpdateTime;
    return SettingManager::IsTestBuild() || age.count() >= UpdateLeaderboardHours ||
           EndlessGameMode::IsThisRunHigherThanLastRun();
}

Routine ServerManager::UpdateLeaderboard(LeaderboardType type) {
    // Each call raises and lowers the flag itself, so the two calls in DisplayLeaderboard, one
    // after the other, do not block each other.
    if (std::exchange(_isConnectingToLeaderboard, true)) co_return ShowModal("Server/Leaderboard/Is Connecting");
    if (type == LeaderboardType::PlayerScore) {
        co_await UpdatePlayerScore();
    } else {
        co_await UpdatePlayersScore();
    }
    _isConnectingToLeaderboard = false;
    SaveSystem::Save<ServerData>();
}

Routine ServerManager::UpdatePlayerScore() {
    const int bestFloor = Engine::TruncateToInt(Statistics::GetValue(StatisticType::HighestEndlessGameModeFloor));
    // Keeps the posted score within the range from 0 to HighestScore: a stored floor of -3 would
    // go out as 0.
    const double score = std::clamp(bestFloor, 0, Engine::HighestScore);
    const auto entry = co_await Online().BackEnd.AddPlayerScore(LeaderboardId, score);
    if (!entry) co_return ShowModal(LeaderboardFailed);

    _data.EndlessGameModeEntry = ToCached(*entry);
    ShowPlayerEntry();
}

Routine ServerManager::UpdatePlayersScore() {
    const auto page = co_await Online().BackEnd.GetScores(LeaderboardId);
    if (!page) co_return ShowModal(LeaderboardFailed);

    // Cleared only once the new page is here, so a failed request leaves the old rows in the
    // cache. The page's order is kept and becomes the order of the rows.
    _data.EndlessGameModeEntries.clear();
    std::ranges::transform(*page, std::back_inserter(_data.EndlessGameModeEntries), ToCached);
    ShowCachedLeaderboard();
    ShowModal("Server/Leaderboard/Updated");
}

// Works from the record alone and needs no connection. The old rows are removed first, or opening
// the window twice would list every player twice.
void ServerManager::ShowCachedLeaderboard() const {
    ShowPlayerEntry();
    Engine::Pool::DespawnChildren(*Leaderboard.LeaderboardContent);
    for (const auto& entry : _data.EndlessGameModeEntries)
        Engine::Pool::Spawn(Leaderboard.RowTemplate, *Leaderboard.LeaderboardContent).Show(entry);
    Leaderboard.EmptyText->SetShown(_data.EndlessGameModeEntries.empty());
    Leaderboard.LeaderboardObj->SetShown(true);
}

/// Until a score has been posted there is only the default entry, which would claim first place.
void ServerManager::ShowPlayerEntry() const {
    Leaderboard.PlayerObj->SetShown(_data.EndlessGameModeEntry.LastLeaderboardUpdateTime != EarliestTime);
    Leaderboard.PlayerLeaderboardEntryContainer->Show(_data.EndlessGameModeEntry);
}

} // namespace MyScript
