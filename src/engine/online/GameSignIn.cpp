/*
 * Signs in with the account key and then fetches auth codes over the same channel, whose stored
 * token goes with each request. Both kinds of sign-in meet in SignInWith and differ only in
 * whether a missing key is made.
 */
#include "engine/online/GameSignIn.h"

#include "engine/online/Channel.h"

namespace Engine {

GameSignIn::GameSignIn(Transport& transport, AccountKey key)
    : _channel(std::make_unique<Channel>(transport)), _key(std::move(key)) {}

GameSignIn::~GameSignIn() = default;

Task<> GameSignIn::Authenticate() {
    return SignInWith(_key.Read());
}

Task<> GameSignIn::ManuallyAuthenticate() {
    return SignInWith(_key.ReadOrCreate());
}

Task<std::string> GameSignIn::RequestAuthCode() {
    return _channel->Call("/v1/account/code", Channel::Json::object(),
                          [](const Channel::Json& answer) { return Channel::ReadIdentifier(answer.at("code")); });
}

Task<> GameSignIn::SignInWith(const std::optional<std::string>& key) {
    // Without a key the task fails at once and nothing is sent.
    if (!key) return Task<>::Failed();
    return _channel->Call("/v1/account/sign-in", {{"key", *key}}, [this](const Channel::Json& answer) {
        _channel->AcceptSignIn(answer);
        return std::monostate{};
    });
}

} // namespace Engine
