#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string_view Trim(std::string_view text);

/// Always at least one piece; empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Takes the first character off a UTF-8 text that is not empty. A broken sequence gives U+FFFD.
char32_t PopCharacter(std::string_view& text);

/// What a text is alphabetised by: its letters in lower case, and Vietnamese ones without their marks.
std::u32string SortKey(std::string_view text);

std::size_t CountCharacters(std::string_view text);

/// Breaks lines at spaces, so that none is longer than `width` characters unless a single word is.
std::string Wrap(std::string_view text, std::size_t width);
std::size_t CountUtf16Units(std::string_view text);

} // namespace Engine
