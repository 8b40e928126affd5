#include "game/core/save/SaveSyntax.h"

#include <bit>
#include <charconv>

#include "game/core/save/SaveValues.h"

namespace MyScript::SaveSyntax {
namespace {

// No record nests half as deep, and the limit keeps a hostile file from using up the stack.
constexpr int DeepestNesting = 32;

// The units d800 to dbff open a surrogate pair and dc00 to dfff close one, so the two tests never
// both hold.
constexpr bool IsFirstHalf(char32_t unit) {
    return unit >= 0xd800 && unit < 0xdc00;
}

constexpr bool IsSecondHalf(char32_t unit) {
    return unit >= 0xdc00 && unit < 0xe000;
}

/// Takes the four hex digits of a `\u` escape whose letter was taken. Absent if there are fewer.
std::optional<char32_t> TakeCodeUnit(std::string_view& rest) {
    constexpr std::size_t Digits = 4;
    unsigned unit = 0;
    // The end is capped at four digits so that a fifth hex digit stays in the text. Reading into
    // an unsigned number also refuses a minus sign, and a stop before the fourth digit means that
    // some other character stood there.
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + std::min(Digits, rest.size()), unit, 16);
    if (error != std::errc{} || static_cast<std::size_t>(stop - rest.data()) != Digits) return std::nullopt;
    rest.remove_prefix(Digits);
    return unit;
}

/// Takes the rest of a `\u` escape whose letter was taken, and the second escape of a surrogate pair. Absent when the
/// escape is broken.
std::optional<char32_t> TakeEscapedCharacter(std::string_view& rest) {
    const std::optional<char32_t> first = TakeCodeUnit(rest);
    // A second half with no first half before it stands for no character.
    if (!first || IsSecondHalf(*first)) return std::nullopt;
    if (!IsFirstHalf(*first)) return first;

    if (!rest.starts_with("\\u")) return std::nullopt;
    rest.remove_prefix(2);
    const std::optional<char32_t> second = TakeCodeUnit(rest);
    if (!second || !IsSecondHalf(*second)) return std::nullopt;
    // Each half carries ten bits. For d83d and de00 that is 0x10000 + (0x3d << 10) + 0x200, which
    // gives U+1F600.
    return 0x10000 + ((*first - 0xd800) << 10) + (*second - 0xdc00);
}

// The lead byte holds the length mark and the top bits, and each following byte holds six more.
// U+20AC takes three bytes: 0xe0 | 0x2, then 0x80 | 0x02, then 0x80 | 0x2c, so e2 82 ac.
void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    constexpr unsigned char Leads[] = {0, 0, 0xc0, 0xe0, 0xf0};
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    text += static_cast<char>(Leads[length] | character >> (6 * (length - 1)));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (character >> shift & 0x3f));
    }
}

/// Takes one whole character off a UTF-8 text that is not empty. False for a sequence that is cut short, overlong, a
/// surrogate or beyond U+10FFFF, all of which strict readers refuse.
bool TakeUtf8Character(std::string_view& rest) {
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(rest.front());
    // The leading one bits of the first byte give the length of the sequence. None means ASCII,
    // and exactly one marks a byte that can only continue a sequence.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        rest.remove_prefix(1);
        return true;
    }
    if (length == 1 || length > 4 || rest.size() < length) return false;

    char32_t character = lead & (0x7fu >> length);
    for (const char next : rest.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return false;
        character = character << 6 | (next & 0x3f);
    }
    rest.remove_prefix(length);
    // The smallest value for the length catches overlong forms: c0 80 has length 2 but decodes to
    // 0, which is below 0x80.
    return character >= Smallest[length] && character <= 0x10ffff && !IsFirstHalf(character) &&
           !IsSecondHalf(character);
}

/// Follows the grammar of JSON to the letter. It builds nothing, and gives up at the first thing that breaks it.
class StrictCheck {
public:
    explicit StrictCheck(std::string_view text) : _rest(text) {}

    bool IsWholeValue() {
        if (!Value(0)) return false;
        SkipBlanks();
        return _rest.empty();
    }

private:
    bool Value(int depth) {
        SkipBlanks();
        // The outermost value has depth 0, so values down to depth 32 pass. Scanner::Skip draws
        // the line at the same depth.
        if (depth > DeepestNesting) return false;
        if (Take("{")) return Items('}', [&] { return Property(depth + 1); });
        if (Take("[")) return Items(']', [&] { return Value(depth + 1); });
        if (Take("\"")) return RestOfString();
        // What follows the word is not looked at here. In "trueish" the remaining "ish" fails at
        // the caller, which expects a comma, a closing mark or the end.
        return Take("true") || Take("false") || Take("null") || Number();
    }

    bool Items(char closing, const auto& item) {
        SkipBlanks();
        if (Take({&closing, 1})) return true;
        // After a comma another item has to follow, so "[1,]" is refused.
        do {
            if (!item()) return false;
            SkipBlanks();
        } while (Take(","));
        return Take({&closing, 1});
    }

    bool Property(int depth) {
        SkipBlanks();
        if (!Take("\"") || !RestOfString()) return false;
        SkipBlanks();
        return Take(":") && Value(depth);
    }

    bool RestOfString() {
        while (!Take("\"")) {
            // The test for an empty rest has to come first, because both front and
            // TakeUtf8Character need at least one byte.
            if (_rest.empty() || static_cast<unsigned char>(_rest.front()) < 0x20) return false;
            const bool isWhole = Take("\\") ? Escape() : TakeUtf8Character(_rest);
            if (!isWhole) return false;
        }
        return true;
    }

    bool Escape() {
        if (Take("u")) return TakeEscapedCharacter(_rest).has_value();
        constexpr std::string_view Escaped = "\"\\/bfnrt";
        if (_rest.empty() || Escaped.find(_rest.front()) == std::string_view::npos) return false;
        _rest.remove_prefix(1);
        return true;
    }

    /// An optional minus, a whole part without leading zeros, then an optional fraction and exponent.
    bool Number() {
        Take("-");
        // After a leading 0 no more whole digits are taken, so "01" leaves a "1" that the caller
        // refuses.
        if (!Take("0") && !Digits()) return false;
        if (Take(".") && !Digits()) return false;
        if (Take("e") || Take("E")) {
            if (!Take("+")) Take("-");
            return Digits();
        }
        return true;
    }

    bool Digits() {
        const std::size_t count = std::min(_rest.find_first_not_of("0123456789"), _rest.size());
        _rest.remove_prefix(count);
        return count > 0;
    }

    bool Take(std::string_view mark) {
        if (!_rest.starts_with(mark)) return false;
        _rest.remove_prefix(mark.size());
        return true;
    }

    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\n\r"), _rest.size())); }

    std::string_view _rest;
};

} // namespace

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

// A quote after a backslash is taken by TakeByte and so does not close the string. Of a
// typographic quote the backslash takes only the first of three bytes; the other two are no quote
// by themselves and follow as plain bytes, which leaves the character whole.
std::string Scanner::RestOfString() {
    const auto unescaped = [](char letter) {
        const auto control = ControlLetters.find(letter);
        return control == std::string_view::npos ? letter : Controls[control];
    };
    std::string text;
    while (!TakeClosingQuote()) {
        const char byte = TakeByte();
        if (byte != '\\') {
            text += byte;
        } else if (const char letter = TakeByte(); letter != 'u') {
            text += unescaped(letter);
        } else if (const std::optional<char32_t> character = TakeEscapedCharacter(_rest)) {
            AppendUtf8(text, *character);
        } else {
            throw SaveFormatError("a string holds a broken \\u escape");
        }
    }
    return text;
}

std::string_view Scanner::TakeWord() {
    SkipBlanks();
    // A typographic quote is not among the marks that end a word, so without this test it would be
    // read as the start of one.
    if (QuoteLength(_rest) > 0) return {};
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t\n\r,:{}[]\""));
    _rest.remove_prefix(word.size());
    return word;
}

bool Scanner::TakeWord(std::string_view word) {
    // Works on a copy, so a mismatch leaves the scanner where it was. Whole words are compared, so
    // "null" does not match "nullable".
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

std::string_view Scanner::QuotedName() {
    const char* start = Next();
    if (!TakeQuote()) throw SaveFormatError("a property has no name");
    PassRestOfString();
    // Cut before the colon is taken, so blanks between the name and the colon are left out.
    const std::string_view name{start, _rest.data()};
    Expect(':');
    return name;
}

std::string_view Scanner::Skip() {
    // Items raises the depth around each nested Skip, which is what bounds this recursion.
    if (_depth > DeepestNesting) throw SaveFormatError("it is nested too deeply");

    const char* start = Next();
    if (Take('{')) {
        Items('}', [&] {
            QuotedName();
            Skip();
        });
    } else if (Take('[')) {
        Items(']', [&] { Skip(); });
    } else if (TakeQuote()) {
        PassRestOfString();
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

// Skips no blanks, unlike TakeQuote, since blanks inside a string belong to it.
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

/// Its escapes are passed over and not decoded.
void Scanner::PassRestOfString() {
    while (!TakeClosingQuote())
        if (TakeByte() == '\\') TakeByte();
}

// Also absent when no quote opens the text or none closes it. What follows the closing quote is
// not looked at.
std::optional<std::string> Unquoted(std::string_view quoted) {
    Scanner in(quoted);
    try {
        if (in.TakeQuote()) return in.RestOfString();
    } catch (const SaveFormatError&) {
    }
    return std::nullopt;
}

bool IsJson(std::string_view text) {
    return StrictCheck(text).IsWholeValue();
}

} // namespace MyScript::SaveSyntax
