#include "service/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>

#include "service/Api.h"

namespace Service {
namespace {

constexpr const char* JsonType = "application/json";
constexpr std::string_view BearerPrefix = "Bearer ";

void Answer(httplib::Response& response, const Engine::ServiceResponse& answer) {
    response.status = answer.Status;
    response.set_content(answer.Body, JsonType);
}

bool Refuse(httplib::Response& response, Status status, const char* reason) {
    Answer(response, ToResponse({status, reason}));
    return false;
}

std::string BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(BearerPrefix) ? header.substr(BearerPrefix.size()) : std::string();
}

/// Reads the body piece by piece, because the library's own limit does not hold for a chunked one.
/// The rest of a body that is too large is read and dropped, so that its sender gets to hear the refusal.
Engine::ServiceResponse Execute(Api& api, const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        if (body.size() <= Api::LargestBody) body.append(bytes, count);
        return true;
    });
    if (!isWhole) return ToResponse({Status::BadRequest, "the body was cut short"});
    return api.Handle({request.path, BearerToken(request), std::move(body)});
}

/// The library's default would let a second service share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

bool Admits(const httplib::Request& request, httplib::Response& response) {
    if (request.method != "POST") return Refuse(response, Status::MethodNotAllowed, "every call is a POST");
    if (!request.get_header_value("Content-Type").starts_with(JsonType) || request.has_header("Content-Encoding")) {
        return Refuse(response, Status::UnsupportedMediaType, "the body must be uncompressed JSON");
    }
    return true;
}

void Serve(Api& api, const httplib::Request& request, const httplib::ContentReader& read, httplib::Response& response) {
    Answer(response, Execute(api, request, read));
}

void Listen(Api& api, const std::string& host, int port, const std::function<void(int port)>& onListening) {
    httplib::Server server;
    server.set_socket_options(AllowQuickRestart);
    server.set_tcp_nodelay(true);
    // An idle connection would hold on to one of the few worker threads.
    server.set_keep_alive_max_count(1);
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        using enum httplib::Server::HandlerResponse;
        return Admits(request, response) ? Unhandled : Handled;
    });
    server.Post(".*", [&api](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) { Serve(api, request, read, response); });

    const int bound = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    onListening(bound);
    if (!server.listen_after_bind()) throw std::runtime_error("cannot accept connections any more");
}

} // namespace Service
