/*
 * Carries JSON calls over the transport and ends each in a success or a failure callback. Both
 * forms of Call lead to Send, which adds the token and writes the request. When the reply comes,
 * Send first emits its status, then parses, checks and reads the answer. An exception in writing
 * or reading is logged and leads to the failure callback.
 */
#include "engine/online/Channel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr std::size_t LongestIdentifier = 128;
constexpr int MostParseEvents = 1000;

/// No real answer has many values, and a great many would stall the frame.
Channel::Json Parse(const std::string& body) {
    int events = 0;
    return Channel::Json::parse(body, [&](int, auto, auto&) {
        // Starts, ends, keys and values each count as an event, so {"ok":true} makes four.
        // Throwing here stops the parser at once instead of after the whole body.
        if (++events > MostParseEvents) throw std::runtime_error("the answer has too many values");
        return true;
    });
}

Channel::Json ReadSuccess(const ServiceResponse& response) {
    // Without an answer the body holds the transport's reason, not JSON, so this case must come
    // before the parsing.
    if (response.Status == ServiceResponse::NoAnswer) throw std::runtime_error(response.Body);
    if (response.Status != ServiceResponse::Ok) throw std::runtime_error(fmt::format("status {}", response.Status));
    Channel::Json answer = Parse(response.Body);
    if (!answer.at("ok").get<bool>()) throw std::runtime_error("the service did not confirm it");
    return answer;
}

/// The JSON library's messages quote the text that they stopped at, which may be a token.
void LogFailure(const std::string& path, const std::exception& error) {
    const bool isMalformed = dynamic_cast<const Channel::Json::exception*>(&error) != nullptr;
    Log::Warning("Online call {} failed: {}", path, isMalformed ? "malformed message" : error.what());
}

} // namespace

Task<> Channel::Call(std::string path, const Json& arguments) {
    return Call(std::move(path), arguments, [](const Json&) { return std::monostate{}; });
}

Task<> Channel::CheckStatus(std::string path) {
    return Call(std::move(path), Json::object(), [](const Json& answer) {
        if (answer.at("protocol") != ProtocolVersion) throw std::runtime_error("the service is of another version");
        return std::monostate{};
    });
}

std::string Channel::AcceptSignIn(const Json& answer) {
    std::string playerId = ReadIdentifier(answer.at("player"));
    // ReadIdentifier throws before the assignment, so a malformed player or token leaves the
    // former token in place.
    _token = ReadIdentifier(answer.at("token"));
    return playerId;
}

std::string Channel::ReadIdentifier(const Json& value) {
    auto text = value.get<std::string>();
    // The letter is taken as unsigned because std::isalnum is undefined for negative values, which
    // bytes above 127 can be as plain char.
    const bool isPlain = std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0; });
    if (text.empty() || text.size() > LongestIdentifier || !isPlain) throw std::runtime_error("malformed identifier");
    return text;
}

void Channel::Send(std::string path, const Json& arguments, std::function<void(const Json&)> succeed,
                   std::function<void()> fail) {
    // Copies the path for the log, since the original is moved into the request below.
    const auto attempt = [path, fail = std::move(fail)](const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            LogFailure(path, error);
            fail();
        }
    };
    const auto reply = [this, attempt, succeed = std::move(succeed)](const ServiceResponse& response) {
        Responded.Emit(response.Status);
        attempt([&] { succeed(ReadSuccess(response)); });
    };
    // Even writing the request can fail, on a text that is not UTF-8.
    attempt([&] { _transport.Send({std::move(path), _token, arguments.dump()}, reply); });
}

} // namespace Engine
