#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The grammar of save files: JSON, with leniencies that keep a file readable when some other program wrote it.
/// Typographic quotes count as quotes, so one closes a string as a plain quote does. A string may hold any other byte,
/// and a backslash before a character that has no escape of its own stands for that character. A `\u` escape in a
/// string that is decoded must be whole, though: four hex digits, and a surrogate only as the first half of a pair
/// whose second follows in an escape of its own. A bare word is whatever runs up to the next blank or mark. What is
/// skipped is only followed to its end: its strings and property names are not decoded, and its bare words not checked.
namespace MyScript::SaveSyntax {

/// The characters that are written as a backslash and a letter, and those letters.
inline constexpr std::string_view Controls = "\b\t\n\f\r";
inline constexpr std::string_view ControlLetters = "btnfr";

/// The length in bytes of the quote that the text starts with, or 0.
constexpr std::size_t QuoteLength(std::string_view text) {
    if (text.starts_with('"')) return 1;
    return text.starts_with("\u201c") || text.starts_with("\u201d") ? 3 : 0;
}

/// Walks a text once, from token to token, and keeps nothing of what it passes. Blanks before a token are passed over.
/// Whatever breaks the grammar throws `SaveFormatError`.
class Scanner {
public:
    /// `depth` is how deeply the text's first value is nested in its file.
    explicit Scanner(std::string_view text, int depth = 0) : _rest(text), _depth(depth) {}

    bool Take(char mark);
    void Expect(char mark);
    bool TakeQuote();

    /// What is left of the string whose opening quote was taken, with its escapes decoded.
    std::string RestOfString();

    /// Whatever stands bare next: a number, a truth value, "null". Empty if a string, list or object does.
    std::string_view TakeWord();

    /// Takes the word only if it is the one that stands next.
    bool TakeWord(std::string_view word);

    /// A property's name, decoded, and the colon after it.
    std::string Name();

    /// A property's name as the text writes it, quotes and escapes and all, and the colon after it. It is not decoded,
    /// so a broken escape in it throws nothing.
    std::string_view QuotedName();

    /// Passes over one whole value, and gives its text.
    std::string_view Skip();

    /// Calls `item` for each item or property of the list or object whose opening mark was taken, up to `closing`.
    void Items(char closing, const auto& item) {
        ++_depth;
        if (!Take(closing)) {
            do item();
            while (Take(','));
            Expect(closing);
        }
        --_depth;
    }

    /// Where the next token starts.
    const char* Next();

private:
    void SkipBlanks();
    bool TakeClosingQuote();
    char TakeByte();
    void PassRestOfString();

    std::string_view _rest;
    int _depth;
};

/// The text of a whole string as the text writes it, or absent if one of its escapes is broken.
std::optional<std::string> Unquoted(std::string_view quoted);

/// Whether the text is one value that any JSON reader takes: strict JSON in UTF-8, blanks around it allowed.
bool IsJson(std::string_view text);

} // namespace MyScript::SaveSyntax
