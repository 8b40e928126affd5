#pragma once

#include <string_view>

/// The game's one typeface. It needs no window, and its measures are shares of the font size, so a text is laid out
/// the same at every size and density:
///     pen.X += (Font::Kerning(previous, character) + Font::Advance(character)) * size;
namespace Engine::Font {

/// A line's extent above and below its baseline, with room for stacked Vietnamese marks.
inline constexpr float Ascent = 1.0f;
inline constexpr float Descent = 0.25f;
inline constexpr float LineHeight = Ascent + Descent;

/// The height of capitals and digits, which is what looks centred.
inline constexpr float CapHeight = 0.7f;

/// A character that the font lacks is measured and drawn as "?".
bool HasGlyph(char32_t character);

float Advance(char32_t character);

/// What to add to the pen between two characters. It is 0 when `left` is 0, as at the start of a line.
float Kerning(char32_t left, char32_t right);

/// Of one line of UTF-8.
float Width(std::string_view text);

} // namespace Engine::Font
