#pragma once

#include "engine/online/AccountKey.h"
#include "engine/online/Task.h"

namespace Engine {

class Channel;
class Transport;

/// Proves who the player is. The cloud and the back end never see the account key: each takes an auth code from here.
class GameSignIn {
public:
    GameSignIn(Transport& transport, AccountKey key);
    ~GameSignIn();

    /// The silent sign-in, which fails on a device that has no account key yet.
    Task<> Authenticate();

    /// The sign-in that the player asked for, which makes the key if need be.
    Task<> ManuallyAuthenticate();

    /// A code that is never empty, works once and lasts a minute.
    Task<std::string> RequestAuthCode();

private:
    Task<> SignInWith(const std::optional<std::string>& key);

    std::unique_ptr<Channel> _channel;
    AccountKey _key;
};

} // namespace Engine
