/*
 * Answers one request: the path picks a `Route`, the body becomes a JSON object, and under one
 * lock and one transaction the token is turned into a player and the route's function runs. Routes
 * build `Accounts`, `CloudCopies` or `Leaderboard` on the shared database as they need them. A
 * `Refusal` on the way undoes the transaction and becomes the answer; other standard exceptions
 * are logged, and the caller hears only that the service has failed.
 */
#include "service/Api.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "service/CloudCopies.h"
#include "service/Leaderboard.h"

namespace Service {
namespace {

using Json = nlohmann::json;

constexpr int MostParseEvents = 100;

/// What a route has to work with.
struct Call {
    Database& Store;
    const Json& Arguments;
    TimePoint Now;

    /// Set on the routes that take a token.
    Player Caller;

    // The reference points into `Arguments`, which `Execute` keeps until the answer is made.
    // `isOfType` is one of the JSON type tests, so a matching `get` afterwards cannot meet a wrong
    // type.
    const Json& Field(const char* name, bool (Json::*isOfType)() const noexcept) const {
        const auto field = Arguments.find(name);
        if (field != Arguments.end() && ((*field).*isOfType)()) return *field;
        throw Refusal(Status::BadRequest, fmt::format("'{}' is missing or of the wrong type", name));
    }

    std::string Text(const char* name) const { return Field(name, &Json::is_string).get<std::string>(); }
};

Json OpenSession(const Call& call, const Player& player, Scope scope) {
    return {{"player", player.PublicId}, {"token", Accounts(call.Store).IssueToken(player, scope, call.Now)}};
}

Json SignInWithKey(const Call& call) {
    return OpenSession(call, Accounts(call.Store).SignIn(call.Text("key")), Scope::Account);
}

Json IssueAuthCode(const Call& call) {
    return {{"code", Accounts(call.Store).IssueToken(call.Caller, Scope::AuthCode, call.Now)}};
}

// Trades a code for a token of scope `Granted`. Using up the code and storing the token share the
// request's transaction, so a failure in between leaves the code usable.
template <Scope Granted>
Json SignInWithCode(const Call& call) {
    return OpenSession(call, Accounts(call.Store).Identify(call.Text("code"), Scope::AuthCode, call.Now), Granted);
}

Json ReportStatus(const Call&) {
    return {{"protocol", Engine::ProtocolVersion}};
}

Json UpdateNode(const Call& call) {
    const Json& children = call.Field("children", &Json::is_object);
    // Checked here because `get` would throw the JSON library's own exception, which `Handle`
    // reports as a failure of the service and not as a bad request.
    if (!std::ranges::all_of(children, &Json::is_string)) throw Refusal(Status::BadRequest, "a child is not a text");
    CloudCopies(call.Store).Update(call.Caller, call.Text("path"), children.get<CloudCopies::Records>());
    return Json::object();
}

Json ReadNode(const Call& call) {
    return {{"children", CloudCopies(call.Store).Read(call.Caller, call.Text("path"))}};
}

Json SetName(const Call& call) {
    const std::string name = call.Text("name");
    Accounts(call.Store).SetName(call.Caller, name);
    return {{"name", name}};
}

Leaderboard OpenLeaderboard(const Call& call) {
    if (call.Text("leaderboard") != Leaderboard::Id) throw Refusal(Status::NotFound, "there is no such leaderboard");
    return Leaderboard(call.Store);
}

Json ToJson(const Leaderboard::Entry& entry) {
    return {{"rank", entry.Rank}, {"name", entry.Name}, {"score", entry.Score}};
}

Json AddScore(const Call& call) {
    Leaderboard board = OpenLeaderboard(call);
    board.AddScore(call.Caller, call.Field("score", &Json::is_number).get<double>());
    return ToJson(board.EntryOf(call.Caller));
}

Json ReadScores(const Call& call) {
    // Starts as an array, so that a page without entries gives `[]` and not `null`.
    Json entries = Json::array();
    for (const auto& entry : OpenLeaderboard(call).TopPage()) entries.push_back(ToJson(entry));
    return {{"entries", std::move(entries)}};
}

struct Route {
    std::string_view Path;
    // Without a value the route takes no token, and `Call::Caller` stays a default `Player`, with
    // row 0.
    std::optional<Scope> Needs;
    Json (*Answer)(const Call&);
};

constexpr Route Routes[] = {
    {"/v1/account/sign-in", std::nullopt, SignInWithKey},
    {"/v1/account/code", Scope::Account, IssueAuthCode},
    {"/v1/cloud/status", std::nullopt, ReportStatus},
    {"/v1/cloud/sign-in", std::nullopt, SignInWithCode<Scope::Cloud>},
    {"/v1/cloud/update", Scope::Cloud, UpdateNode},
    {"/v1/cloud/read", Scope::Cloud, ReadNode},
    {"/v1/backend/status", std::nullopt, ReportStatus},
    {"/v1/backend/sign-in", std::nullopt, SignInWithCode<Scope::BackEnd>},
    {"/v1/backend/name", Scope::BackEnd, SetName},
    {"/v1/backend/add-score", Scope::BackEnd, AddScore},
    {"/v1/backend/scores", Scope::BackEnd, ReadScores},
};

const Route& FindRoute(std::string_view path) {
    const Route* route = std::ranges::find(Routes, path, &Route::Path);
    if (route == std::end(Routes)) throw Refusal(Status::NotFound, "there is no such call");
    return *route;
}

/// The parser also turns away every text that is not well-formed UTF-8.
Json ParseArguments(const std::string& body) {
    if (body.size() > Api::LargestBody) throw Refusal(Status::TooLarge, "the body is too large");

    // A small body of tiny values, or of nothing but brackets, would make a very large tree.
    int events = 0;
    // Each bracket, key and plain value is one event. An update with all 11 records takes 29: 2
    // for the outer braces, 2 for the path, 3 for `children` and its braces, and 22 for the
    // records.
    const auto limitValues = [&](int, Json::parse_event_t, Json&) {
        if (++events > MostParseEvents) throw Refusal(Status::BadRequest, "the body has too many values");
        return true;
    };
    // Without exceptions, a faulty text yields a discarded value, which is no object, so the next
    // line refuses it along with valid JSON such as `[1]`. A `Refusal` from the callback still
    // passes through.
    Json arguments = Json::parse(body, limitValues, /*allow_exceptions=*/false);
    if (!arguments.is_object()) throw Refusal(Status::BadRequest, "the body is not a JSON object in UTF-8");
    return arguments;
}

} // namespace

Api::Api(const std::filesystem::path& databaseFile, Clock clock) : _database(databaseFile), _clock(std::move(clock)) {}

Engine::ServiceResponse Api::Handle(const Engine::ServiceRequest& request) {
    try {
        return {Engine::ServiceResponse::Ok, Execute(request)};
    } catch (const Refusal& refusal) {
        return ToResponse(refusal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "emberdelve-service: {}\n", error.what());
        return ToResponse({Status::InternalError, "the service has failed"});
    }
}

std::string Api::Execute(const Engine::ServiceRequest& request) {
    const Route& route = FindRoute(request.Path);
    const Json arguments = ParseArguments(request.Body);

    // Taken after the path and body are checked, so malformed requests hold nobody up. Declared
    // before the transaction, so it is released only after the commit or rollback.
    const std::scoped_lock lock(_mutex);
    Transaction transaction(_database);
    // The clock is read under the lock, so time spent waiting counts against a token.
    Call call{_database, arguments, _clock()};
    if (route.Needs) call.Caller = Accounts(_database).Identify(request.Token, *route.Needs, call.Now);
    Json answer = route.Answer(call);
    transaction.Commit();

    answer["ok"] = true;
    return answer.dump();
}

// The numbers of `Status` serve as HTTP status codes.
Engine::ServiceResponse ToResponse(const Refusal& refusal) {
    return {static_cast<int>(refusal.Code), Json{{"ok", false}, {"error", refusal.what()}}.dump()};
}

} // namespace Service
