#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Signal.h"
#include "engine/online/Task.h"
#include "engine/online/Transport.h"

namespace Engine {

/// One signed-in conversation with the service: JSON out, a checked answer back. Only this folder's sources include it.
class Channel {
public:
    using Json = nlohmann::json;

    explicit Channel(Transport& transport) : _transport(transport) {}

    /// `read` turns a successful answer into the task's value, and throws if the answer is not what it should be.
    template <class Read, class T = std::invoke_result_t<Read, const Json&>>
    Task<T> Call(std::string path, const Json& arguments, Read read) {
        const Task<T> task;
        Send(
            std::move(path), arguments, [task, read](const Json& answer) { task.Finish(read(answer)); },
            [task] { task.Finish(std::nullopt); });
        return task;
    }

    Task<> Call(std::string path, const Json& arguments);

    /// Succeeds when the service is up and speaks this game's version of the protocol.
    Task<> CheckStatus(std::string path);

    /// Takes the token out of a sign-in's answer for all later calls, and gives the player's id.
    std::string AcceptSignIn(const Json& answer);

    /// A text that is not empty and is safe in a header or a path.
    static std::string ReadIdentifier(const Json& value);

    /// Every response's status, before its task ends.
    Signal<int> Responded;

private:
    void Send(std::string path, const Json& arguments, std::function<void(const Json&)> succeed,
              std::function<void()> fail);

    Transport& _transport;
    std::string _token;
};

} // namespace Engine
