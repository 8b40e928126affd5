/*
 * Reads and writes database nodes through a channel, and works out from the responses whether the
 * service is within reach. OnResponse sees the status of every response, be it to a game call or
 * to a check, and both updates the connection state and puts off the next check. Poll sends a
 * check only when that time has come.
 */
#include "engine/online/Cloud.h"

#include "engine/base/Math.h"
#include "engine/online/Channel.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr double ConnectionCheckSeconds = 30.0;
constexpr int FirstServerError = 500;

} // namespace

Cloud::Cloud(Transport& transport) : _channel(std::make_unique<Channel>(transport)) {
    _channel->Responded.Connect(*this, &Cloud::OnResponse);
}

Cloud::~Cloud() = default;

Task<> Cloud::Initialize() {
    return _channel->CheckStatus("/v1/cloud/status");
}

Task<std::string> Cloud::SignIn(const std::string& authCode) {
    return _channel->Call("/v1/cloud/sign-in", {{"code", authCode}},
                          [this](const Channel::Json& answer) { return _channel->AcceptSignIn(answer); });
}

Task<> Cloud::UpdateChildren(const std::string& path, const std::map<std::string, std::string>& children) {
    return _channel->Call("/v1/cloud/update", {{"path", path}, {"children", children}});
}

Task<CloudSnapshot> Cloud::GetValue(const std::string& path) {
    return _channel->Call("/v1/cloud/read", {{"path", path}}, [](const Channel::Json& answer) {
        CloudSnapshot snapshot;
        answer.at("children").get_to(snapshot.Children);
        return snapshot;
    });
}

void Cloud::WatchConnection(const Object& owner, const std::function<void(bool)>& listener) {
    _connectionChanged.Connect(owner, listener);
    // The state starts as false, so a listener that joins before the first response hears false.
    listener(_isConnected);
}

void Cloud::Poll() {
    if (_connectionChanged.IsEmpty() || Time::RealNow() < _nextCheck) return;
    // The response, whatever it is, sets the time of the next check.
    _nextCheck = Infinity;
    // The task can be dropped, because OnResponse learns the outcome.
    Initialize();
}

void Cloud::OnResponse(int status) {
    _nextCheck = Time::RealNow() + ConnectionCheckSeconds;
    // Any answer below 500 proves that the service is there: a 404 counts as connected, a 503 does
    // not.
    const bool isConnected = status != ServiceResponse::NoAnswer && status < FirstServerError;
    if (std::exchange(_isConnected, isConnected) != isConnected) _connectionChanged.Emit(isConnected);
}

} // namespace Engine
