/*
 * Cuts, counts, wraps and alphabetises UTF-8 text. Whatever needs whole characters goes through
 * `PopCharacter`, which shortens the caller's view from the front, so the loops here run until the
 * view is empty. `Trim` and `Split` return views into the text they were given, which must outlive
 * them.
 */
#include "engine/base/Strings.h"

#include <bit>

namespace Engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

char32_t PopCharacter(std::string_view& text) {
    constexpr char32_t Replacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    // Taking the first byte before any check means that even broken text gets shorter with each
    // call, so loops over it end.
    text.remove_prefix(1);

    // The leading one bits give the length in bytes: none for ASCII, two for 110xxxxx. Exactly one
    // marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // Keeps the payload bits of the lead. For the bytes C3 A9, 0x7f >> 2 leaves 3, and 3 << 6 |
    // 0x29 is U+00E9.
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, since it may begin the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character <= 0x10ffff ? character : Replacement;
}

std::u32string SortKey(std::string_view text) {
    // Each family begins with its plain letter.
    constexpr std::u32string_view Families[] = {
        U"aàáảãạăằắẳẵặâầấẩẫậÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬ",
        U"dđĐ",
        U"eèéẻẽẹêềếểễệÈÉẺẼẸÊỀẾỂỄỆ",
        U"iìíỉĩịÌÍỈĨỊ",
        U"oòóỏõọôồốổỗộơờớởỡợÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢ",
        U"uùúủũụưừứửữựÙÚỦŨỤƯỪỨỬỮỰ",
        U"yỳýỷỹỵỲÝỶỸỴ",
    };

    std::u32string key;
    while (!text.empty()) {
        char32_t letter = PopCharacter(text);
        // Covers plain letters only; marked capitals are listed in their families.
        if (letter >= U'A' && letter <= U'Z') letter += U'a' - U'A';
        for (const std::u32string_view family : Families) {
            if (family.find(letter) != family.npos) letter = family.front();
        }
        key += letter;
    }
    return key;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) PopCharacter(text);
    return count;
}

// Characters above U+FFFF take a surrogate pair, hence two units.
std::size_t CountUtf16Units(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) count += PopCharacter(text) > 0xffff ? 2 : 1;
    return count;
}

std::string Wrap(std::string_view text, std::size_t width) {
    std::string wrapped;
    for (const std::string_view line : Split(text, '\n')) {
        std::size_t length = 0;
        for (const std::string_view word : Split(line, ' ')) {
            const std::size_t size = CountCharacters(word);
            if (length > 0) {
                // The 1 is the space before the word: at width 7, "one two" fits exactly as 3 + 1
                // + 3.
                const bool fits = length + 1 + size <= width;
                wrapped += fits ? ' ' : '\n';
                length = fits ? length + 1 : 0;
            }
            wrapped += word;
            length += size;
        }
        wrapped += '\n';
    }
    // `Split` gives at least one line, so there is a final line break to remove.
    wrapped.pop_back();
    return wrapped;
}

} // namespace Engine
