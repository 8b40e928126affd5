#pragma once

#include <stdexcept>

namespace Service {

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    TooLarge = 413,
    UnsupportedMediaType = 415,
    InternalError = 500,
};

/// Ends a request and undoes whatever it has done. The reason goes to the caller, and never quotes the request.
class Refusal : public std::runtime_error {
public:
    Refusal(Status code, const std::string& reason) : std::runtime_error(reason), Code(code) {}

    Status Code;
};

} // namespace Service
