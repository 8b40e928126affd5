#include "game/core/save/SaveReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Strings.h"

namespace MyScript {

namespace {

/// A key's name for a line of the log: a long one cut short, and without the control characters that a name may hold.
std::string Shown(std::string_view quotedName) {
    constexpr int Longest = 40;
    std::string_view rest = quotedName;
    for (int i = 0; i < Longest && !rest.empty(); ++i) Engine::PopCharacter(rest);
    std::string shown(quotedName.substr(0, quotedName.size() - rest.size()));
    std::ranges::replace_if(
        shown, [](char byte) { return static_cast<unsigned char>(byte) < 0x20; }, ' ');
    return rest.empty() ? shown : shown + "…";
}

} // namespace

/// The file is walked up to its closing brace. Until the record has been passed, a file that breaks the grammar is
/// refused, since what is broken may be the record. After it, the rest is only what the file holds beside the record,
/// so the walk stops at the first thing that breaks the grammar, and drops what is left. Programs that write these
/// files put nothing after the brace but blanks, so whatever else is there is taken for a leftover and ignored.
SaveReader::SaveReader(std::string_view text, std::string_view key) : _key(key) {
    constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

    RequireRecordSize(text.size());
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    Scanner in(text);
    if (!in.Take('{')) throw SaveFormatError("it is not a save file");

    std::string_view lastName;
    bool isInsideKey = false;
    try {
        in.Items('}', [&] {
            lastName = in.QuotedName();
            isInsideKey = true;
            Keep(lastName, in.Skip());
            isInsideKey = false;
        });
    } catch (const SaveFormatError& error) {
        if (!_record) throw;
        const std::string dropped = isInsideKey ? fmt::format("{} and whatever follows it", Shown(lastName))
                                                : fmt::format("whatever follows {}", Shown(lastName));
        _droppedKeys.push_back(fmt::format("{}, which cannot be read: {}", dropped, error.what()));
    }
}

/// The game writes its record first, so the first key of its name is the one it wrote. Another key is written back
/// as it stands, so it must be one that any reader of the file takes, and together with the others leave room for the
/// largest record.
void SaveReader::Keep(std::string_view quotedName, std::string_view value) {
    if (SaveSyntax::Unquoted(quotedName) == _key) {
        if (!_record) {
            _record = value;
        } else {
            _droppedKeys.push_back(fmt::format("a second {}, since the first is the one read", Shown(quotedName)));
        }
        return;
    }
    const std::string_view property(quotedName.data(), value.data() + value.size());
    const std::string_view separator = ",\n\t";
    if (!SaveSyntax::IsJson(quotedName) || !SaveSyntax::IsJson(value)) {
        _droppedKeys.push_back(fmt::format("{}, which is not valid JSON", Shown(quotedName)));
    } else if (_otherKeys.size() + separator.size() + property.size() > LargestOtherKeysBytes) {
        _droppedKeys.push_back(fmt::format("{}, which would leave the file too large to be read", Shown(quotedName)));
    } else {
        _otherKeys.append(separator).append(property);
    }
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
