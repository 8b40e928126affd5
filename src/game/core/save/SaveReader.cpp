#include "game/core/save/SaveReader.h"

#include <charconv>
#include <cmath>

namespace MyScript {

/// The whole file is walked, so that a file that is broken anywhere is refused whichever key is read.
SaveReader::SaveReader(std::string_view text, std::string_view key) : _key(key) {
    RequireRecordSize(text.size());
    Scanner in(text);
    if (!in.Take('{')) throw SaveFormatError("it is not a save file");
    in.Items('}', [&] {
        const char* start = in.Next();
        const std::string name = in.Name();
        const std::string_view value = in.Skip();
        if (name != key) {
            _otherKeys.append(",\n\t").append(start, value.data() + value.size());
        } else if (!_record) {
            _record = value;
        }
    });
}

SaveSyntax::Scanner SaveReader::TaggedValue(std::string_view tag) const {
    if (!_record) throw SaveFormatError("it does not hold the record");

    Scanner in(*_record, 1);
    Require(in.Take('{') && !in.Take('}') && in.Name() == "__type", _key, "a tagged record");
    std::optional<std::string> written;
    if (in.TakeQuote()) {
        written = in.RestOfString();
    } else {
        in.Skip();
    }
    Require(in.Take(',') && in.Name() == "value", _key, "a tagged record");
    Require(written == tag, "__type", tag);
    return in;
}

void SaveReader::Require(bool holds, std::string_view name, std::string_view kind) {
    if (!holds) throw SaveFormatError(fmt::format("{} is not {}", name.empty() ? "a row" : name, kind));
}

void SaveReader::ReadNumber(Scanner& in, std::string_view name, auto& out) {
    const std::string_view word = in.TakeWord();
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, out);
    Require(!word.empty() && error == std::errc{} && stop == end && std::isfinite(out), name, "a number that fits");
}

void SaveReader::Into(Scanner& in, std::string_view name, bool& out) {
    const std::string_view word = in.TakeWord();
    out = word == "true";
    Require(out || word == "false", name, "true or false");
}

void SaveReader::Into(Scanner& in, std::string_view name, int& out) {
    ReadNumber(in, name, out);
}

void SaveReader::Into(Scanner& in, std::string_view name, std::int64_t& out) {
    ReadNumber(in, name, out);
}

void SaveReader::Into(Scanner& in, std::string_view name, float& out) {
    ReadNumber(in, name, out);
}

void SaveReader::Into(Scanner& in, std::string_view name, std::string& out) {
    if (in.TakeWord("null")) return out.clear();
    Require(in.TakeQuote(), name, "a string");
    out = in.RestOfString();
}

void SaveReader::Into(Scanner& in, std::string_view name, Engine::LocalTime& out) {
    constexpr Engine::LocalTime EndOfCalendar = std::chrono::local_days{std::chrono::year{10'000} / 1 / 1};

    SavedTime time;
    ReadFields(in, name, time);
    Require(time.Ticks >= 0 && time.Ticks < (EndOfCalendar - EarliestTime).count(), name, "a date");
    out = EarliestTime + Engine::LocalTime::duration{time.Ticks};
}

} // namespace MyScript
