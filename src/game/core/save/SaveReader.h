#pragma once

#include "game/core/save/SaveSyntax.h"
#include "game/core/save/SaveValues.h"

namespace MyScript {

/// Reads a record's file, whose text must outlive it. Whatever is wrong with the text throws `SaveFormatError`.
/// A property that no field knows is skipped, and a field without a property keeps its value.
class SaveReader {
public:
    SaveReader(std::string_view text, std::string_view key);

    bool HasKey() const;

    /// Whatever else the file holds, ready for `SaveWriter` to carry over.
    std::string OtherKeys() const;

    template <class Record>
    Record Read(std::string_view tag, Record defaults) const {
        ReadFields(TaggedValue(tag), defaults);
        return defaults;
    }

private:
    using Value = SaveSyntax::Value;

    const Value& TaggedValue(std::string_view tag) const;
    static void Require(bool holds, const Value& value, std::string_view kind);

    static void Into(const Value& value, bool& out);
    static void Into(const Value& value, int& out);
    static void Into(const Value& value, std::int64_t& out);
    static void Into(const Value& value, float& out);
    static void Into(const Value& value, std::string& out);
    static void Into(const Value& value, Engine::LocalTime& out);
    static void ReadNumber(const Value& value, auto& out);

    /// A number that names no member is kept, for the record's owner to skip.
    template <Engine::NamedEnum E>
    static void Into(const Value& value, E& out) {
        int number = 0;
        Into(value, number);
        out = static_cast<E>(number);
    }

    template <class Row>
    static void Into(const Value& value, std::vector<Row>& out) {
        Require(value.Kind == Value::Kind::List || value.Is("null"), value, "a list");
        out.clear();
        for (const Value& item : value.Items) Into(item, out.emplace_back());
    }

    template <class Row>
    static void Into(const Value& value, Row& out) {
        out = {};
        constexpr bool mayBeNull = requires {
            requires Row::MayBeNull;
        };
        if (!mayBeNull || !value.Is("null")) ReadFields(value, out);
    }

    static void ReadFields(const Value& object, auto& record) {
        Require(object.Kind == Value::Kind::Object, object, "an object");
        for (const Value& property : object.Items) {
            const auto readIfNamed = [&](std::string_view name, auto& field) {
                if (name == property.Name) Into(property, field);
            };
            record.Fields(readIfNamed);
        }
    }

    Value _file;
    std::string_view _key;
};

} // namespace MyScript
