/*
 * Reads JSON strictly into plain values, throwing AssetError with the file and the path to the
 * entry at fault. Parse builds the document, and Visit wraps each value in a short-lived reader,
 * runs the callback and then refuses keys that nobody read. Entry, EachEntry and EachElement go
 * down one level through Visit again, extending the path. Readers hold references into the
 * document, so none may outlive its callback.
 */
#include "engine/storage/Config.h"

#include <set>

#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

struct ConfigReader::Value {
    const Json& Data;
};

namespace {

/// The parser would let the later of two equal keys win in silence.
Json ParseStrictly(std::string_view file, std::string_view text) {
    // One set for each object still open, so the same key may appear in different objects: {"a":
    // {"x": 1}, "x": 2} passes, but {"a": 1, "a": 2} throws.
    std::vector<std::set<std::string>> keys;
    const auto refuseRepeats = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second) {
            throw AssetError(fmt::format("{}: {}: is given twice", file, parsed.get<std::string>()));
        }
        return true;
    };

    try {
        return Json::parse(text, refuseRepeats);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with a bracketed identifier, which is cut off here. The
        // AssetError for a repeated key is not a Json::exception and passes by this handler.
        throw AssetError(fmt::format("{}: {}", file, message.substr(message.find("] ") + 2)));
    }
}

} // namespace

void ConfigReader::Open(std::string_view file, const std::function<void(ConfigReader&)>& read) {
    Parse(file, Assets::Read(file), read);
}

void ConfigReader::Parse(std::string_view file, std::string_view text, const std::function<void(ConfigReader&)>& read) {
    // The parsed document is a temporary that lives until Visit returns.
    Visit({ParseStrictly(file, text)}, file, {}, read);
}

void ConfigReader::Visit(const Value& value, std::string_view file, std::string path,
                         const std::function<void(ConfigReader&)>& read) {
    ConfigReader reader(value, file, std::move(path));
    read(reader);
    // Keys are recorded once each, so equal counts mean that all were read. If an object at "Dash"
    // holds Distance and Cooldown and only Distance was read, 1 differs from 2 and the loop blames
    // "Dash.Cooldown".
    if (!value.Data.is_object() || reader._keysRead.size() == value.Data.size()) return;
    for (const auto& entry : value.Data.items())
        reader.Check(Contains(reader._keysRead, entry.key()), entry.key(), "is not a known key");
}

std::string ConfigReader::PathTo(std::string_view key) const {
    // "Dash" and "Distance" give "Dash.Distance"; at the top level, or with an empty key, the dot
    // is left out.
    return fmt::format("{}{}{}", _path, _path.empty() || key.empty() ? "" : ".", key);
}

void ConfigReader::Fail(std::string_view key, std::string_view problem) const {
    const std::string path = PathTo(key);
    throw AssetError(fmt::format("{}: {}{}{}", _file, path, path.empty() ? "" : ": ", problem));
}

bool ConfigReader::Entry(std::string_view key, const std::function<void(ConfigReader&)>& read) {
    Check(_value.Data.is_object(), {}, "must be an object");
    const auto entry = _value.Data.find(key);
    if (entry == _value.Data.end()) return false;

    // Keeps a view of the document's own key, because the caller's may not last as long. Reading a
    // key twice must not add it twice, or the count in Visit would be off.
    if (!Contains(_keysRead, key)) _keysRead.emplace_back(entry.key());
    Visit({*entry}, _file, PathTo(key), read);
    return true;
}

void ConfigReader::EachEntry(const std::function<void(std::string_view, ConfigReader&)>& read) {
    Check(_value.Data.is_object(), {}, "must be an object");
    // Every key is recorded below, so those from earlier Entry calls are dropped to avoid counting
    // them twice.
    _keysRead.clear();
    for (auto entry = _value.Data.begin(); entry != _value.Data.end(); ++entry) {
        const std::string_view key = _keysRead.emplace_back(entry.key());
        Visit({*entry}, _file, PathTo(key), [&](ConfigReader& reader) { read(key, reader); });
    }
}

void ConfigReader::EachElement(const std::function<void(ConfigReader&)>& read) {
    Check(_value.Data.is_array(), {}, "must be a list");
    // Elements are named by index from 0, as in "Waves[2]".
    for (std::size_t i = 0; i < _value.Data.size(); ++i)
        Visit({_value.Data[i]}, _file, fmt::format("{}[{}]", _path, i), read);
}

void ConfigReader::Into(bool& out) {
    Check(_value.Data.is_boolean(), {}, "must be true or false");
    out = _value.Data.get<bool>();
}

void ConfigReader::Into(int& out) {
    Check(_value.Data.is_number_integer(), {}, "must be a whole number");
    out = TruncateToInt(_value.Data.get<double>());
    // A double holds every int exactly, so a difference means the number did not fit: 3000000000
    // is refused. By then out has already been overwritten.
    Check(out == _value.Data.get<double>(), {}, "is too large");
}

void ConfigReader::Into(float& out) {
    Check(_value.Data.is_number(), {}, "must be a number");
    // Checked before narrowing, because converting a double beyond float's range is undefined;
    // 1e39 is refused, and so is -1e39.
    Check(std::abs(_value.Data.get<double>()) <= std::numeric_limits<float>::max(), {}, "is too large");
    out = _value.Data.get<float>();
}

std::string ConfigReader::Text() {
    Check(_value.Data.is_string(), {}, "must be a text");
    return _value.Data.get<std::string>();
}

void ConfigReader::Into(std::string& out) {
    out = Text();
}

void ConfigReader::Into(Vec2& out) {
    std::vector<float> numbers;
    // Going through a list checks each number by itself, so an error names the element, such as
    // "[1]".
    Into(numbers);
    Check(numbers.size() == 2, {}, "must be two numbers");
    out = {numbers[0], numbers[1]};
}

void ConfigReader::Into(Color& out) {
    const auto color = Color::Parse(Text());
    Check(color.has_value(), {}, "must be a colour such as \"ff9442\"");
    out = *color;
}

void ConfigReader::Into(Curve& out) {
    std::vector<Curve::Key> keys;
    EachElement([&](ConfigReader& element) {
        Vec2 key;
        element.Into(key);
        // Times must strictly rise: in [[0, 1], [0.5, 2], [0.5, 3]] the last key is refused, and
        // the error names element [2].
        element.Check(keys.empty() || key.X > keys.back().Time, {}, "must come later than the key before it");
        keys.push_back({key.X, key.Y});
    });
    Check(!keys.empty(), {}, "needs at least one key");
    out = Curve(std::move(keys));
}

} // namespace Engine
