#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The grammar of save files: JSON, except that typographic quotes count as quotes and a string may hold any byte.
namespace MyScript::SaveSyntax {

/// The characters that are written as a backslash and a letter, and those letters.
inline constexpr std::string_view Controls = "\b\t\n\f\r";
inline constexpr std::string_view ControlLetters = "btnfr";

/// The length in bytes of the quote that the text starts with, or 0.
constexpr std::size_t QuoteLength(std::string_view text) {
    if (text.starts_with('"')) return 1;
    return text.starts_with("\u201c") || text.starts_with("\u201d") ? 3 : 0;
}

struct Value {
    /// A word is whatever stands bare: a number, a truth value, "null".
    enum class Kind { Word, String, List, Object };

    enum Kind Kind = Kind::Word;
    std::string Text;
    std::vector<Value> Items;

    /// For an object's property: its name, and all of it as it stands in the parsed text.
    std::string Name;
    std::string_view Source;

    bool Is(std::string_view word) const { return Kind == Kind::Word && Text == word; }
};

/// Throws `SaveFormatError` unless the text starts with one whole object.
Value ParseFile(std::string_view text);

} // namespace MyScript::SaveSyntax
