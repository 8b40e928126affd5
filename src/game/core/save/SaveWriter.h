/*
 * Turns a record into the text of its file by letting the record describe itself. `FileText` opens
 * the outer object and passes the tag and the record to the call operator, which writes a name and
 * picks a `Write` overload by type. For a record that overload calls `Fields`, which calls the
 * operator again for its fields, so nested records and lists recurse until plain values are
 * reached.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/save/SaveValues.h"

namespace MyScript {

/// Writes a record's file. The layout is fixed to the byte, since the cloud copy carries these texts between devices.
class SaveWriter {
public:
    /// `otherKeys` is what `SaveReader::OtherKeys` found in the file that this one replaces.
    template <class Record>
    static std::string FileText(std::string_view key, std::string tag, Record record, std::string_view otherKeys = {}) {
        // Tag and record arrive by value because the call operator and `Fields` need something
        // they could modify.
        SaveWriter out;
        out.Open('{');
        out.Name(key);
        out.Open('{');
        out("__type", tag);
        out("value", record);
        out.Close('}');
        // Appended as it is, straight after the record's closing brace, so a text that isn't empty
        // has to bring its own leading comma and indent.
        out._text += otherKeys;
        out.Close('}');
        // A member is not moved out by a plain return, so without the move the whole text would be
        // copied.
        return std::move(out._text);
    }

    void operator()(std::string_view name, auto& value) {
        Name(name);
        Write(value);
    }

private:
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();
    void Name(std::string_view name);
    void Quote(std::string_view text);

    void Write(bool value) { _text += value ? "true" : "false"; }
    void Write(int value) { _text += std::to_string(value); }
    void Write(std::int64_t value) { _text += std::to_string(value); }
    void Write(float value);
    void Write(std::string& value) { Quote(value); }
    void Write(Engine::LocalTime value);

    // Enums are stored by number, so renumbering members changes what existing files mean.
    template <Engine::NamedEnum E>
    void Write(E member) {
        Write(static_cast<int>(member));
    }

    template <class Row>
    void Write(std::vector<Row>& rows) {
        // Rows share one line, parted by bare commas: 1 and 2 give a bracket, a new line, then
        // 1,2. An empty list still gets its indented blank line.
        Open('[');
        NewLine();
        for (Row& row : rows) {
            if (&row != rows.data()) _text += ',';
            Write(row);
        }
        Close(']');
    }

    // The return type drops this overload for types without `Fields`.
    template <class Record>
    auto Write(Record& record) -> decltype(record.Fields(*this)) {
        Open('{');
        record.Fields(*this);
        Close('}');
    }

    std::string _text;
    std::size_t _depth = 0;
};

} // namespace MyScript
