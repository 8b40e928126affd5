#pragma once

#include <map>
#include <string>

#include "engine/base/Signal.h"
#include "engine/online/Task.h"

namespace Engine {

class Channel;
class Transport;

/// A node of the cloud database. Its keys and texts come from outside: check them before they touch a file.
struct CloudSnapshot {
    std::map<std::string, std::string> Children;

    bool Exists() const { return !Children.empty(); }
};

/// Keeps texts in a node that belongs to the signed-in user. Nothing is cached or queued on the device, so a call that
/// succeeded has reached the service's disk.
class Cloud final : public Object {
public:
    explicit Cloud(Transport& transport);
    ~Cloud() override;

    Task<> Initialize();

    /// Gives the user's id, which is never empty.
    Task<std::string> SignIn(const std::string& authCode);

    /// Writes all of these children or none, and leaves the node's other children as they are.
    Task<> UpdateChildren(const std::string& path, const std::map<std::string, std::string>& children);
    Task<CloudSnapshot> GetValue(const std::string& path);

    /// Tells the listener at once whether the service is within reach, and again whenever that changes.
    void WatchConnection(const Object& owner, const std::function<void(bool)>& listener);

    /// While someone watches the connection, checks on it now and then.
    void Poll();

private:
    void OnResponse(int status);

    std::unique_ptr<Channel> _channel;
    Signal<bool> _connectionChanged;
    bool _isConnected = false;
    double _nextCheck = 0.0;
};

} // namespace Engine
