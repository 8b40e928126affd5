/*
 * Drives the online screens of a running game and reports what they show. `Request` fires a
 * sign-in event, lets `Await` step frames until nothing is connecting, and hands over to
 * `Dismiss`, which reads the open modals and closes the text ones. `Upload`, `Download` and
 * `ChooseName` chain these calls and check each question on the way. `Interceptor` wraps the
 * service's handler, so its call log and forgeries apply while the game runs.
 */
#include "game/frontend/online/OnlineGame.h"

#include <thread>

#include "engine/online/OnlineServices.h"
#include "engine/storage/UserFile.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/frontend/online/ServerManager.h"

namespace MyScript {
namespace {

constexpr float WindowEntrance = 0.3f;

std::vector<Ref<Modal>> Modals() {
    return ModalManager::Instance().ModalContainerTransform->ChildRefs<Modal>();
}

std::string Describe(const LeaderboardEntryContainer& row) {
    return fmt::format("{} {} {}", row.RankText->PlainText(), row.NameText->PlainText(), row.ScoreText->PlainText());
}

} // namespace

Playtest::DriverOptions Interceptor::Options() {
    const auto intercept = [this](Engine::OnlineSettings& settings) {
        settings.Address.clear();
        // The previous handler is copied into the closure before being replaced, so a call without
        // a forgery reaches it instead of recursing.
        settings.OnDevice = [this, service = settings.OnDevice](const Engine::ServiceRequest& request) {
            // Logged before the lookup, so forged calls are listed too.
            Calls.push_back(request.Path);
            const auto forgery = _forgeries.find(request.Path);
            return forgery != _forgeries.end() ? forgery->second : service(request);
        };
    };
    return {.AdjustOnline = intercept};
}

// The condition is tested before the first step, so one that already holds runs no frame.
void OnlineGame::Await(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) throw Playtest::Failure("an online action never ended");
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

Messages OnlineGame::OpenModals() const {
    constexpr std::string_view Prefix = "Server/";
    Messages messages;
    for (const auto& modal : Modals()) messages.push_back(modal->BodyText->Term().substr(Prefix.size()));
    return messages;
}

Messages OnlineGame::Dismiss() {
    Run(WindowEntrance);
    // Read before anything is tapped, so the result also names a question that stays open. The
    // closing loop stops at the first modal from the top that is not a `TextModal`.
    const Messages messages = OpenModals();
    for (const auto& modal : Modals()) {
        for (const auto& text : {modal->TitleText, modal->BodyText}) EXPECT_FALSE(text->IsRawTerm()) << text->Term();
    }
    while (!Modals().empty() && Modals().back()->GetNode().Find<TextModal>()) Tap(*Modals().back()->CloseButton);
    return messages;
}

// If neither flag is up when the event returns, the wait ends at once.
Messages OnlineGame::Request(SignInType type) {
    const ServerManager& server = ServerManager::Instance();
    Events::ServerSignIn::Trigger(type);
    Await([&] { return !server.IsConnectingToCloud() && !server.IsConnectingToLeaderboard(); });
    return Dismiss();
}

Messages OnlineGame::Agree() {
    // With one question open this is 1: the tap takes the count to 0, and the outcome's window
    // brings it back to 1.
    const std::size_t asked = Modals().size();
    Tap("FirstButton");
    Await([&] { return Modals().size() >= asked; });
    return Dismiss();
}

Messages OnlineGame::Upload() {
    EXPECT_EQ(Request(SignInType::Upload), Messages{"Cloud/Upload Data Confirm"});
    return Agree();
}

Messages OnlineGame::Download() {
    EXPECT_EQ(Request(SignInType::Download), Messages{"Cloud/Download Data Confirm"});
    return Agree();
}

void OnlineGame::SubmitName(std::string_view name) {
    Tap("InputField");
    Type(name);
    Tap("SubmitButton");
}

void OnlineGame::ChooseName(std::string_view name) {
    EXPECT_EQ(Request(SignInType::EndlessLeaderboard), Messages{"PlayerName/Description"});
    SubmitName(name);
    EXPECT_EQ(Dismiss(), Messages{"PlayerName/Confirm Name"});
    EXPECT_EQ(Agree(), Messages{"PlayerName/Name Set"});
}

std::vector<std::string> OnlineGame::Rows() const {
    std::vector<std::string> rows;
    const Node& content = *ServerManager::Instance().Leaderboard.LeaderboardContent;
    for (const auto& row : content.ChildRefs<LeaderboardEntryContainer>()) rows.push_back(Describe(*row));
    return rows;
}

std::string OnlineGame::OwnRow() const {
    const LeaderboardPanel& panel = ServerManager::Instance().Leaderboard;
    return panel.PlayerObj->IsActive() ? Describe(*panel.PlayerLeaderboardEntryContainer) : "";
}

std::map<std::string, std::string> OnlineGame::ProgressFiles() {
    Step();
    std::map<std::string, std::string> files;
    for (const SaveDataType type : Engine::Members<SaveDataType>()) {
        const std::string key = SaveSystem::GetKey(type);
        // The online record is left out so that snapshots can be compared across a sign-in. A
        // missing file makes `value()` throw.
        if (type != SaveDataType::Server) files[key] = Engine::ReadFile(DataFolder() / key).value();
    }
    return files;
}

} // namespace MyScript
