#include "game/core/save/SaveSyntax.h"

#include "game/core/save/SaveValues.h"

namespace MyScript::SaveSyntax {

bool Scanner::Take(char mark) {
    SkipBlanks();
    if (!_rest.starts_with(mark)) return false;
    _rest.remove_prefix(1);
    return true;
}

void Scanner::Expect(char mark) {
    if (!Take(mark)) throw SaveFormatError(fmt::format("a \"{}\" is missing", mark));
}

bool Scanner::TakeQuote() {
    SkipBlanks();
    return TakeClosingQuote();
}

std::string Scanner::RestOfString() {
    const auto unescaped = [](char letter) {
        const auto control = ControlLetters.find(letter);
        return control == std::string_view::npos ? letter : Controls[control];
    };
    std::string text;
    while (!TakeClosingQuote()) {
        const char byte = TakeByte();
        text += byte == '\\' ? unescaped(TakeByte()) : byte;
    }
    return text;
}

std::string_view Scanner::TakeWord() {
    SkipBlanks();
    if (QuoteLength(_rest) > 0) return {};
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t\n\r,:{}[]\""));
    _rest.remove_prefix(word.size());
    return word;
}

bool Scanner::TakeWord(std::string_view word) {
    Scanner ahead = *this;
    if (ahead.TakeWord() != word) return false;
    *this = ahead;
    return true;
}

std::string Scanner::Name() {
    if (!TakeQuote()) throw SaveFormatError("a property has no name");
    std::string name = RestOfString();
    Expect(':');
    return name;
}

std::string_view Scanner::Skip() {
    // No record nests half as deep, and the limit keeps a hostile file from using up the stack.
    constexpr int DeepestNesting = 32;
    if (_depth > DeepestNesting) throw SaveFormatError("it is nested too deeply");

    const char* start = Next();
    if (Take('{')) {
        Items('}', [&] {
            Name();
            Skip();
        });
    } else if (Take('[')) {
        Items(']', [&] { Skip(); });
    } else if (TakeQuote()) {
        while (!TakeClosingQuote())
            if (TakeByte() == '\\') TakeByte();
    } else if (TakeWord().empty()) {
        throw SaveFormatError("a value is missing");
    }
    return {start, _rest.data()};
}

const char* Scanner::Next() {
    SkipBlanks();
    return _rest.data();
}

void Scanner::SkipBlanks() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\n\r"), _rest.size()));
}

bool Scanner::TakeClosingQuote() {
    const std::size_t length = QuoteLength(_rest);
    _rest.remove_prefix(length);
    return length > 0;
}

char Scanner::TakeByte() {
    if (_rest.empty()) throw SaveFormatError("it ends inside a string");
    const char byte = _rest.front();
    _rest.remove_prefix(1);
    return byte;
}

} // namespace MyScript::SaveSyntax
