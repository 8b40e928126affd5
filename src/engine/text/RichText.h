#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Interned.h"

namespace Engine {

/// A text taken apart into glyphs and lines. Lengths are in ems, so one reading serves every size.
/// The tags are <color=#rrggbb> ... </color>, which nest; <sprite=currency/Gold>; and <lt> for a "<" that must not
/// open a tag. Anything else is shown as it is written.
class RichText {
public:
    static constexpr float PictureSize = 1.15f;

    /// From one baseline to the next, with room for stacked Vietnamese accents.
    static constexpr float LineHeight = 1.3f;

    struct Glyph {
        char32_t Character = 0;
        Sprite Picture;
        std::optional<Color> Tint;
        float Advance = 0.0f;
    };

    struct Line {
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0.0f;
    };

    /// Makes a player's or a server's words safe to put inside a text that has tags.
    static std::string Escape(std::string_view text);
    static std::string Colored(std::string_view text, Color color);
    static std::string WithoutTags(std::string_view text);

    void Parse(std::string_view text, bool isLiteral);

    /// Breaks at spaces, and inside a word only when that word alone is too long.
    void Wrap(float width);

    std::span<const Glyph> Glyphs() const { return _glyphs; }
    std::span<const Line> Lines() const { return _lines; }

    /// As last wrapped.
    float Width() const;
    float Height() const { return LineHeight * static_cast<float>(_lines.size()); }

    float UnwrappedWidth() const { return _unwrappedWidth; }
    float LongestWord() const { return _longestWord; }

private:
    void Measure();
    bool BreaksAt(std::size_t index) const;
    Line TakeLine(std::size_t first, float width) const;

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    std::optional<float> _wrappedTo;
    float _unwrappedWidth = 0.0f;
    float _longestWord = 0.0f;
};

} // namespace Engine
