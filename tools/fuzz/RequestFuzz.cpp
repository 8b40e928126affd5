/*
 * Cuts an input into requests and plays them in order against one service, checking each answer. A
 * request is parsed, offered to the listener's admission check, served if admitted, and judged
 * either way. Accepted answers feed their tokens, codes and player names into later requests, so a
 * request can depend on those before it. A session lasts for one input, which keeps secrets and
 * service state from leaking into the next. The seeds are written in the same text form that the
 * parser reads.
 */
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Fuzz.h"
#include "service/Api.h"
#include "service/HttpListener.h"

// The input is a few requests as they would reach the listener, each with its method and path on the first line, its
// headers after that, a blank line and its body, and "%%" on a line between requests. They go to a new service in
// memory. Secrets cannot be guessed, so "$account", "$cloud", "$backend", "$code" and "$player" stand for the last
// of each that the service handed out. Whatever comes in, an answer is a refusal with a reason or an acceptance, and
// never a failure of the service.
namespace {

using Json = nlohmann::json;

constexpr std::string_view Separator = "\n%%\n";
constexpr std::size_t MostRequests = 12;
// A status that is neither 200 nor listed here counts as a failure of the service, so a 500 ends
// the process.
constexpr int Refusals[] = {400, 401, 403, 404, 405, 413, 415};

class Session {
public:
    void Send(std::string_view text) {
        httplib::Request request = Parse(text);
        httplib::Response response;
        // The whole body is handed over in a single call. The second callback, for multipart
        // bodies, reports failure at once. Both work on `request`, which has to outlive the
        // reader.
        const httplib::ContentReader read(
            [&](const httplib::ContentReceiver& receive) { return receive(request.body.data(), request.body.size()); },
            [](auto&&...) { return false; });
        if (Service::Admits(request, response)) Service::Serve(_api, request, read, response);
        // Runs for requests that were not admitted too, so the admission check must have written a
        // full refusal. It also comes before `Remember`, which relies on the body being a JSON
        // object.
        Check(response);
        if (response.status == 200) Remember(request.path, Json::parse(response.body));
    }

private:
    httplib::Request Parse(std::string_view text) const {
        // Clamped before anything is added to it: `npos + 2` would wrap round to 1 and take most
        // of the head for the body. In "GET /v1/cloud/status\n\n{}" the head ends at 20 and the
        // body starts at 22.
        const std::size_t headEnd = std::min(text.find("\n\n"), text.size());
        std::string_view head = text.substr(0, headEnd);

        httplib::Request request;
        request.method = Substituted(NextLine(head));
        const std::size_t space = std::min(request.method.find(' '), request.method.size());
        // `method` still holds the whole first line here, so the path has to be copied out before
        // the line is cut at the space. Without a space the line is all method and the path is
        // empty.
        request.path = request.method.substr(std::min(space + 1, request.method.size()));
        request.method.resize(space);
        while (!head.empty()) {
            // Values go in after the line is cut, so one that held a line break could not add a
            // header. A line without ": " becomes a name with an empty value.
            const std::string line = Substituted(NextLine(head));
            const std::size_t colon = std::min(line.find(": "), line.size());
            request.headers.emplace(line.substr(0, colon), line.substr(std::min(colon + 2, line.size())));
        }
        request.body = Substituted(text.substr(std::min(headEnd + 2, text.size())));
        return request;
    }

    static std::string_view NextLine(std::string_view& text) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        return line;
    }

    std::string Substituted(std::string_view text) const {
        std::string out(text);
        for (const auto& [name, value] : _secrets) {
            // The search resumes behind the inserted value, so a value that contained its own name
            // could not loop forever. A name with no value yet stays in the text as it is.
            for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + value.size()))
                out.replace(at, name.size(), value);
        }
        return out;
    }

    static void Check(const httplib::Response& response) {
        const Json answer = Json::parse(response.body, nullptr, /*allow_exceptions=*/false);
        // The default for a missing "ok" is the opposite of what the status calls for, so leaving
        // it out fails as surely as a wrong one. Text that is not JSON parses to a discarded
        // value, which is no object.
        if (!answer.is_object() || answer.value("ok", response.status != 200) != (response.status == 200))
            Fuzz::Fail(fmt::format("{} came with the answer {}", response.status, response.body));
        if (response.status != 200 && std::ranges::count(Refusals, response.status) == 0)
            Fuzz::Fail(fmt::format("the service failed with {}: {}", response.status, response.body));
        if (response.status != 200 && answer.value("error", "").empty()) Fuzz::Fail("a refusal gave no reason");
    }

    void Remember(const std::string& path, const Json& answer) {
        const auto keep = [&](const std::string& name, const char* field) {
            if (answer.contains(field)) _secrets[name] = answer[field].get<std::string>();
        };
        // The path decides which name a token is kept under, and whatever is neither account nor
        // cloud falls to "$backend".
        const char* area = path.starts_with("/v1/account/") ? "$account"
                           : path.starts_with("/v1/cloud/") ? "$cloud"
                                                            : "$backend";
        keep(area, "token");
        keep("$code", "code");
        keep("$player", "player");
    }

    // The clock stands still, so no time passes between the requests of an input and a replay sees
    // the same time.
    Service::Api _api{":memory:", [] { return Service::TimePoint(std::chrono::years(55)); }};
    std::map<std::string, std::string> _secrets;
};

/// What the game sends, as the service's tests send it, and a few that the listener turns away.
std::string Post(std::string_view path, std::string_view body, std::string_view token = {}) {
    std::string head = fmt::format("POST {}\nContent-Type: application/json\n", path);
    if (!token.empty()) head += fmt::format("Authorization: Bearer {}\n", token);
    // The head already ends in a line break, so the one added here makes the blank line that
    // `Parse` looks for.
    return fmt::format("{}\n{}", head, body);
}

std::string Joined(const std::vector<std::string>& requests) {
    std::string joined;
    for (const std::string& request : requests) joined += (joined.empty() ? "" : std::string(Separator)) + request;
    return joined;
}

} // namespace

namespace Fuzz {

std::vector<std::string> Seeds() {
    const std::string key = R"({"key":")" + std::string(64, 'a') + R"("})";
    const std::string signIn = Post("/v1/account/sign-in", key);
    // Works only after a sign-in has filled "$account", and its answer fills "$code" for the cloud
    // or backend sign-in that follows. Reordering the requests below would leave the names
    // unreplaced.
    const std::string code = Post("/v1/account/code", "{}", "$account");
    const std::string path = R"("path":"Game Data/$player/")";
    return {
        Joined(
            {signIn, code, Post("/v1/cloud/sign-in", R"({"code":"$code"})"),
             Post("/v1/cloud/update", "{" + path + R"(,"children":{"Quest Data":"{}","Server Data":"x"}})", "$cloud"),
             Post("/v1/cloud/read", "{" + path + "}", "$cloud"), Post("/v1/cloud/status", "{}")}),
        Joined({signIn, code, Post("/v1/backend/sign-in", R"({"code":"$code"})"),
                Post("/v1/backend/name", R"({"name":"Nguy\u1ec5n \ud83d\udd25"})", "$backend"),
                Post("/v1/backend/add-score", R"({"leaderboard":"EndlessGameMode","score":12})", "$backend"),
                Post("/v1/backend/scores", R"({"leaderboard":"EndlessGameMode","score":0})", "$backend"),
                Post("/v1/backend/status", "{}")}),
        Joined({"GET /v1/cloud/status\n\n{}", "POST /v1/cloud/status\nContent-Type: text/plain\n\n{}",
                "POST /v1/cloud/status\nContent-Type: application/json\nContent-Encoding: gzip\n\n{}",
                Post("/v1/players", "{}"), Post("/v1/account/sign-in", R"({"key":7})")}),
    };
}

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = Fuzz::AsText(data, size);
    Session session;
    for (std::size_t sent = 0; sent < MostRequests && !input.empty(); ++sent) {
        const std::size_t end = std::min(input.find(Separator), input.size());
        session.Send(input.substr(0, end));
        // The last request has no separator behind it, hence the clamp. "A\n%%\nB" sends "A" and
        // drops 5 characters, then sends "B" and drops the 1 that is left.
        input.remove_prefix(std::min(end + Separator.size(), input.size()));
    }
    return 0;
}
