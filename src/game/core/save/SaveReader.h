#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/save/SaveSyntax.h"
#include "game/core/save/SaveValues.h"

namespace MyScript {

/// Reads a record's file, whose text must outlive it. A text that breaks the grammar of `SaveSyntax` before the end of
/// the record's value, or that does not hold the record as it should be, throws `SaveFormatError`; so does a broken
/// escape in a string that the record reads. Once the record's value has been passed, nothing after it can cost the
/// record. Around that, reading is as lenient as keeps the player's progress:
/// - a byte-order mark before the opening brace is passed over, and whatever follows the closing brace is ignored;
/// - after the record's value, the walk stops at the first thing that breaks the grammar: the keys before it are taken
///   as any others, and the rest of the file is not carried over;
/// - of two keys that name the record, the first is read, and the second is not carried over;
/// - a property that no field knows is skipped, and a field without a property keeps its value. A name is decoded only
///   to be matched with the fields, so one that holds a broken escape names none, and is skipped as well;
/// - the file's other keys are carried over to the next save as they are written, each only if it is strict JSON and
///   they all fit within `LargestOtherKeysBytes`.
/// The text is walked straight into the record's fields, and nothing is built of what is skipped, so reading costs
/// little more memory than the text and the record.
class SaveReader {
public:
    SaveReader(std::string_view text, std::string_view key);

    bool HasKey() const { return _record.has_value(); }

    /// Whatever else the file holds and may be kept, ready for `SaveWriter` to carry over.
    const std::string& OtherKeys() const { return _otherKeys; }

    /// One line for each key of the file that the next save will not carry over, naming it and saying why, and one for
    /// the rest of a file whose walk stopped, saying where it broke and how.
    const std::vector<std::string>& DroppedKeys() const { return _droppedKeys; }

    template <class Record>
    Record Read(std::string_view tag, Record defaults) const {
        Scanner in = TaggedValue(tag);
        ReadFields(in, "value", defaults);
        return defaults;
    }

private:
    using Scanner = SaveSyntax::Scanner;

    /// Takes one of the file's keys: the record, or another one to carry over or drop.
    void Keep(std::string_view quotedName, std::string_view value);

    /// Stands where the record's fields begin.
    Scanner TaggedValue(std::string_view tag) const;

    /// `name` is the property's, or empty for a row of a list.
    static void Require(bool holds, std::string_view name, std::string_view kind);

    static void Into(Scanner& in, std::string_view name, bool& out);
    static void Into(Scanner& in, std::string_view name, int& out);
    static void Into(Scanner& in, std::string_view name, std::int64_t& out);
    static void Into(Scanner& in, std::string_view name, float& out);
    static void Into(Scanner& in, std::string_view name, std::string& out);
    static void Into(Scanner& in, std::string_view name, Engine::LocalTime& out);
    static void ReadNumber(Scanner& in, std::string_view name, auto& out);

    /// A number that names no member is kept, for the record's owner to skip.
    template <Engine::NamedEnum E>
    static void Into(Scanner& in, std::string_view name, E& out) {
        int number = 0;
        Into(in, name, number);
        out = static_cast<E>(number);
    }

    template <class Row>
    static void Into(Scanner& in, std::string_view name, std::vector<Row>& out) {
        out.clear();
        if (in.TakeWord("null")) return;
        Require(in.Take('['), name, "a list");
        in.Items(']', [&] { Into(in, {}, out.emplace_back()); });
    }

    template <class Row>
    static void Into(Scanner& in, std::string_view name, Row& out) {
        out = {};
        constexpr bool mayBeNull = requires {
            requires Row::MayBeNull;
        };
        if (!mayBeNull || !in.TakeWord("null")) ReadFields(in, name, out);
    }

    static void ReadFields(Scanner& in, std::string_view name, auto& record) {
        Require(in.Take('{'), name, "an object");
        in.Items('}', [&] {
            const std::optional<std::string> property = SaveSyntax::Unquoted(in.QuotedName());
            bool isKnown = false;
            const auto readIfNamed = [&](std::string_view field, auto& value) {
                if (field != property) return;
                Into(in, field, value);
                isKnown = true;
            };
            record.Fields(readIfNamed);
            if (!isKnown) in.Skip();
        });
    }

    std::string_view _key;
    std::optional<std::string_view> _record;
    std::string _otherKeys;
    std::vector<std::string> _droppedKeys;
};

} // namespace MyScript
