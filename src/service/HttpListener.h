#pragma once

#include <functional>
#include <string>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
} // namespace httplib

namespace Service {

class Api;

/// Serves the API over plain HTTP for as long as the program runs. Port 0 takes any free one; `onListening` is told
/// which. Throws if the address cannot be had.
void Listen(Api& api, const std::string& host, int port, const std::function<void(int port)>& onListening);

// The two steps of every request, which need no socket.

/// Looks at the method and the headers before any of the body is read. A request that is turned away has its refusal
/// in the response.
bool Admits(const httplib::Request& request, httplib::Response& response);

/// Answers an admitted request, whose body `read` hands over piece by piece.
void Serve(Api& api, const httplib::Request& request, const httplib::ContentReader& read, httplib::Response& response);

} // namespace Service
