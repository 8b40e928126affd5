/*
 * Reads the command line, opens the database and then serves from it inside Listen. A bad endpoint
 * is reported before the database is touched, and an exception that reaches main ends the program
 * with its message and exit code 1.
 */
#include <charconv>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

#include "service/Api.h"
#include "service/HttpListener.h"

namespace {

struct Endpoint {
    std::string Host;
    std::uint16_t Port = 0;
};

// Splits at the last colon, so "[::1]:8750" gives "::1" and 8750. Without a colon the digits are
// empty and the parse fails. A port above 65535 does not fit the field, and "80x" leaves `end`
// short of `last`; both are refused.
Endpoint ParseEndpoint(std::string_view text) {
    const auto colon = text.rfind(':');
    std::string_view host = text.substr(0, colon);
    const std::string_view digits = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    Endpoint endpoint{std::string(host)};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, endpoint.Port);
    if (host.empty() || error != std::errc() || end != last) throw std::invalid_argument("--listen takes HOST:PORT");
    return endpoint;
}

} // namespace

// There is no orderly shutdown: whatever has been answered is on the disk, so any signal may end the program.
int main(int argc, char** argv) try {
    std::string listen = "127.0.0.1:8750";
    std::string database;

    CLI::App commandLine("Emberdelve's accounts, cloud copies and leaderboard");
    commandLine.add_option("--listen", listen, "HOST:PORT to serve plain HTTP on")->capture_default_str();
    commandLine.add_option("--database", database, "The SQLite file, made if it is missing")->required();
    CLI11_PARSE(commandLine, argc, argv);
    const Endpoint endpoint = ParseEndpoint(listen);

    // The database holds every player's progress.
    umask(S_IRWXG | S_IRWXO);
    // The mask has to be set by now, since it applies to files only as they are made.
    Service::Api api(database);
    Service::Listen(api, endpoint.Host, endpoint.Port, [&](int port) {
        fmt::print("Listening on {}:{}\n", endpoint.Host, port);
        // Output to a pipe or file is buffered, and Listen goes on serving after this call, so the
        // line could otherwise stay unseen.
        std::fflush(stdout);
    });
} catch (const std::exception& error) {
    fmt::print(stderr, "emberdelve-service: {}\n", error.what());
    return 1;
}
