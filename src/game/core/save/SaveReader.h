#pragma once

#include <optional>

#include "game/core/save/SaveSyntax.h"
#include "game/core/save/SaveValues.h"

namespace MyScript {

/// Reads a record's file, whose text must outlive it. Whatever is wrong with the text throws `SaveFormatError`.
/// A property that no field knows is skipped, and a field without a property keeps its value. The text is walked
/// straight into the record's fields, and nothing is built of what is skipped, so reading costs little more memory
/// than the text and the record.
class SaveReader {
public:
    SaveReader(std::string_view text, std::string_view key);

    bool HasKey() const { return _record.has_value(); }

    /// Whatever else the file holds, ready for `SaveWriter` to carry over.
    const std::string& OtherKeys() const { return _otherKeys; }

    template <class Record>
    Record Read(std::string_view tag, Record defaults) const {
        Scanner in = TaggedValue(tag);
        ReadFields(in, "value", defaults);
        return defaults;
    }

private:
    using Scanner = SaveSyntax::Scanner;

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
            const std::string property = in.Name();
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
};

} // namespace MyScript
