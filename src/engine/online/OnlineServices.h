#pragma once

#include <chrono>

#include "engine/online/BackEnd.h"
#include "engine/online/Cloud.h"
#include "engine/online/GameSignIn.h"
#include "engine/online/Transport.h"
#include "engine/scene/Component.h"

namespace Engine {

struct OnlineSettings {
    /// Where the account key is kept.
    std::filesystem::path DataFolder;

    /// The service's URL. When it is empty, `OnDevice` answers instead.
    std::string Address;
    RequestHandler OnDevice;

    std::chrono::milliseconds Timeout = std::chrono::seconds(10);
};

/// The game's way online. It touches neither the network nor the disk before the first call, and calls make progress
/// in every frame, paused or not.
class OnlineServices final : public Singleton<OnlineServices> {
    std::unique_ptr<Transport> _transport;
    bool _isOnDevice;

public:
    /// Throws `std::invalid_argument` for an address that would send the account key in the clear.
    explicit OnlineServices(const OnlineSettings& settings);

    /// The cloud copy and the leaderboard then never leave this device, which the player should be told.
    bool IsOnDevice() const { return _isOnDevice; }

    class GameSignIn GameSignIn;
    class Cloud Cloud;
    class BackEnd BackEnd;

private:
    void Update() override;
};

} // namespace Engine
