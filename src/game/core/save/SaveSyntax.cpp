#include "game/core/save/SaveSyntax.h"

#include "game/core/save/SaveValues.h"

namespace MyScript::SaveSyntax {
namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    Value Next(int depth) {
        // No record nests half as deep, and the limit keeps a hostile file from using up the stack.
        constexpr int DeepestNesting = 32;
        if (depth > DeepestNesting) throw SaveFormatError("it is nested too deeply");

        if (Take('{')) return {.Kind = Value::Kind::Object, .Items = Items('}', [&] { return Property(depth + 1); })};
        if (Take('[')) return {.Kind = Value::Kind::List, .Items = Items(']', [&] { return Next(depth + 1); })};
        if (TakeQuote()) return {.Kind = Value::Kind::String, .Text = RestOfString()};
        return {.Kind = Value::Kind::Word, .Text = Word()};
    }

private:
    std::vector<Value> Items(char closing, const auto& parseItem) {
        std::vector<Value> items;
        if (Take(closing)) return items;
        do items.push_back(parseItem());
        while (Take(','));
        Expect(closing);
        return items;
    }

    Value Property(int depth) {
        SkipBlanks();
        const char* start = _rest.data();
        if (!TakeQuote()) throw SaveFormatError("a property has no name");
        std::string name = RestOfString();
        Expect(':');

        Value property = Next(depth);
        property.Name = std::move(name);
        property.Source = {start, _rest.data()};
        return property;
    }

    std::string RestOfString() {
        std::string text;
        while (!TakeQuote()) {
            const char byte = TakeByte();
            text += byte == '\\' ? Unescaped(TakeByte()) : byte;
        }
        return text;
    }

    static char Unescaped(char letter) {
        const auto control = ControlLetters.find(letter);
        return control == std::string_view::npos ? letter : Controls[control];
    }

    std::string Word() {
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t\n\r,:{}[]\""));
        if (word.empty()) throw SaveFormatError("a value is missing");
        _rest.remove_prefix(word.size());
        return std::string(word);
    }

    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\n\r"), _rest.size())); }

    bool Take(char mark) {
        SkipBlanks();
        if (!_rest.starts_with(mark)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char mark) {
        if (!Take(mark)) throw SaveFormatError(fmt::format("a \"{}\" is missing", mark));
    }

    bool TakeQuote() {
        const std::size_t length = QuoteLength(_rest);
        _rest.remove_prefix(length);
        return length > 0;
    }

    char TakeByte() {
        if (_rest.empty()) throw SaveFormatError("it ends inside a string");
        const char byte = _rest.front();
        _rest.remove_prefix(1);
        return byte;
    }

    std::string_view _rest;
};

} // namespace

Value ParseFile(std::string_view text) {
    Value file = Parser(text).Next(0);
    if (file.Kind != Value::Kind::Object) throw SaveFormatError("it is not a save file");
    return file;
}

} // namespace MyScript::SaveSyntax
