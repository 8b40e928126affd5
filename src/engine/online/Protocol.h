#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the game and its service agree on; docs/online.md describes the calls. This header needs no library, so the
// service shares it without linking the engine.
namespace Engine {

inline constexpr int ProtocolVersion = 1;
inline constexpr std::size_t AccountKeyBytes = 32;
inline constexpr std::size_t ScorePageSize = 10;
inline constexpr int HighestScore = 1'000'000;

/// In UTF-16 units.
inline constexpr std::size_t ShortestPlayerName = 4;
inline constexpr std::size_t LongestPlayerName = 16;

struct ServiceRequest {
    std::string Path;
    std::string Token;
    std::string Body;
};

struct ServiceResponse {
    static constexpr int NoAnswer = 0;
    static constexpr int Ok = 200;
    static constexpr int Unauthorized = 401;

    /// An HTTP status, or `NoAnswer`, in which case the body says what went wrong.
    int Status = NoAnswer;
    std::string Body;
};

using RequestHandler = std::function<ServiceResponse(const ServiceRequest&)>;

/// Keys travel, and are stored on the device, as lower-case hexadecimal.
inline bool IsAccountKey(std::string_view text) {
    return text.size() == 2 * AccountKeyBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace Engine
