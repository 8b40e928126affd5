#include "game/core/save/SaveReader.h"

#include <charconv>
#include <cmath>

namespace MyScript {

SaveReader::SaveReader(std::string_view text, std::string_view key) : _file(SaveSyntax::ParseFile(text)), _key(key) {}

bool SaveReader::HasKey() const {
    return std::ranges::find(_file.Items, _key, &Value::Name) != _file.Items.end();
}

std::string SaveReader::OtherKeys() const {
    std::string others;
    for (const Value& entry : _file.Items) {
        if (entry.Name != _key) others.append(",\n\t").append(entry.Source);
    }
    return others;
}

const SaveSyntax::Value& SaveReader::TaggedValue(std::string_view tag) const {
    const auto entry = std::ranges::find(_file.Items, _key, &Value::Name);
    if (entry == _file.Items.end()) throw SaveFormatError("it does not hold the record");

    const std::vector<Value>& parts = entry->Items;
    Require(parts.size() >= 2 && parts[0].Name == "__type" && parts[1].Name == "value", *entry, "a tagged record");
    Require(parts[0].Kind == Value::Kind::String && parts[0].Text == tag, parts[0], tag);
    return parts[1];
}

void SaveReader::Require(bool holds, const Value& value, std::string_view kind) {
    if (!holds) throw SaveFormatError(fmt::format("{} is not {}", value.Name.empty() ? "a row" : value.Name, kind));
}

void SaveReader::ReadNumber(const Value& value, auto& out) {
    const char* end = value.Text.data() + value.Text.size();
    const auto [stop, error] = std::from_chars(value.Text.data(), end, out);
    Require(value.Kind == Value::Kind::Word && error == std::errc{} && stop == end && std::isfinite(out), value,
            "a number that fits");
}

void SaveReader::Into(const Value& value, bool& out) {
    out = value.Is("true");
    Require(out || value.Is("false"), value, "true or false");
}

void SaveReader::Into(const Value& value, int& out) {
    ReadNumber(value, out);
}

void SaveReader::Into(const Value& value, std::int64_t& out) {
    ReadNumber(value, out);
}

void SaveReader::Into(const Value& value, float& out) {
    ReadNumber(value, out);
}

void SaveReader::Into(const Value& value, std::string& out) {
    Require(value.Kind == Value::Kind::String || value.Is("null"), value, "a string");
    out = value.Is("null") ? "" : value.Text;
}

void SaveReader::Into(const Value& value, Engine::LocalTime& out) {
    constexpr Engine::LocalTime EndOfCalendar = std::chrono::local_days{std::chrono::year{10'000} / 1 / 1};

    SavedTime time;
    ReadFields(value, time);
    Require(time.Ticks >= 0 && time.Ticks < (EndOfCalendar - EarliestTime).count(), value, "a date");
    out = EarliestTime + Engine::LocalTime::duration{time.Ticks};
}

} // namespace MyScript
