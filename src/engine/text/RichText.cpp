/*
 * Turns a tagged text into a flat list of glyphs and cuts that list into lines. Parse reads the
 * tags and characters, then Measure sets the advances, the longest word and the unwrapped width.
 * Wrap can then be called again for another width without reading the text anew, since lines are
 * just ranges of glyph indexes. Parse leaves the text unwrapped, so a caller that needs a width
 * must wrap after it.
 */
#include "engine/text/RichText.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/render/Font.h"

namespace Engine {
namespace {

// Tint has a meaning only for OpenColor, and Picture only for the kind of that name.
struct Tag {
    enum class Kind { OpenColor, CloseColor, Picture, LessThan };

    Kind Is;
    Color Tint;
    Sprite Picture;
};

// Takes what stands between the brackets. Nothing is returned for an unknown tag or a colour that
// does not parse, and the caller then shows it as written.
std::optional<Tag> ReadTag(std::string_view inside) {
    constexpr std::string_view ColorKey = "color=";
    constexpr std::string_view SpriteKey = "sprite=";
    if (inside == "/color") return Tag{Tag::Kind::CloseColor};
    if (inside == "lt") return Tag{Tag::Kind::LessThan};
    if (inside.starts_with(SpriteKey)) return Tag{Tag::Kind::Picture, {}, Sprite(inside.substr(SpriteKey.size()))};
    if (!inside.starts_with(ColorKey)) return std::nullopt;
    const auto tint = Color::Parse(inside.substr(ColorKey.size()));
    return tint ? std::optional(Tag{Tag::Kind::OpenColor, *tint}) : std::nullopt;
}

/// Takes a tag off the front of a text, if one stands there.
std::optional<Tag> PopTag(std::string_view& text) {
    const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
    // The text is left untouched when no tag is read. In "<3 <lt>" the first try reads "3 <lt",
    // which is no tag, so a single "<" is taken as a character and "<lt>" is still found when its
    // turn comes.
    const auto tag = close == text.npos ? std::nullopt : ReadTag(text.substr(1, close - 1));
    if (tag) text.remove_prefix(close + 1);
    return tag;
}

/// The colours that are open. Those nested too deeply keep the deepest one that fitted.
class TintStack {
public:
    void Push(Color tint) {
        if (_depth < _tints.size()) _tints[_depth] = tint;
        // The depth also counts colours that did not fit, so that closing tags stay paired. With
        // nine open, Top gives the eighth; after one Pop it is still the eighth, and after another
        // the seventh.
        ++_depth;
    }
    void Pop() { _depth -= _depth > 0 ? 1 : 0; }
    std::optional<Color> Top() const {
        return _depth == 0 ? std::nullopt : std::optional(_tints[std::min(_depth, _tints.size()) - 1]);
    }

private:
    std::array<Color, 8> _tints;
    std::size_t _depth = 0;
};

} // namespace

std::string RichText::Escape(std::string_view text) {
    return fmt::format("{}", fmt::join(Split(text, '<'), "<lt>"));
}

std::string RichText::Colored(std::string_view text, Color color) {
    // The text is not escaped, so tags inside it still work; words from outside go through Escape
    // first.
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), text);
}

std::string RichText::WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const auto tag = PopTag(text)) {
            if (tag->Is == Tag::Kind::LessThan) plain += '<';
        } else {
            // Copying byte by byte keeps UTF-8 whole, since no byte of a longer character equals
            // "<".
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

void RichText::Parse(std::string_view text, bool isLiteral) {
    _glyphs.clear();
    TintStack tints;
    while (!text.empty()) {
        const auto tag = isLiteral ? std::nullopt : PopTag(text);
        if (!tag) {
            _glyphs.push_back({.Character = PopCharacter(text), .Tint = tints.Top()});
            continue;
        }
        switch (tag->Is) {
            case Tag::Kind::OpenColor: tints.Push(tag->Tint); break;
            case Tag::Kind::CloseColor: tints.Pop(); break;
            case Tag::Kind::Picture: _glyphs.push_back({.Picture = tag->Picture}); break;
            case Tag::Kind::LessThan: _glyphs.push_back({.Character = '<', .Tint = tints.Top()}); break;
        }
    }
    Measure();
}

void RichText::Measure() {
    float word = 0.0f;
    _longestWord = 0.0f;
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        Glyph& glyph = _glyphs[i];
        const char32_t next = i + 1 < _glyphs.size() ? _glyphs[i + 1].Character : 0;
        if (glyph.Picture) {
            glyph.Advance = PictureSize;
        } else if (glyph.Character >= ' ') {
            // Kerning is added to the left glyph's advance, so a line's width is a plain sum. A
            // picture's Character is 0, so nothing is kerned against it. Line breaks keep an
            // advance of 0.
            glyph.Advance = Font::Advance(glyph.Character) + (next > ' ' ? Font::Kerning(glyph.Character, next) : 0.0f);
        }
        word = BreaksAt(i) || glyph.Character == '\n' ? 0.0f : word + glyph.Advance;
        _longestWord = std::max(_longestWord, word);
    }
    // Without the reset, Wrap would return early when the last width was also Infinity, and keep
    // the lines of the old glyphs. At that width only line breaks split the text.
    _wrappedTo.reset();
    Wrap(Infinity);
    _unwrappedWidth = Width();
}

bool RichText::BreaksAt(std::size_t index) const {
    // A picture stays with the word that it stands before.
    return _glyphs[index].Character == ' ' && (index == 0 || !_glyphs[index - 1].Picture);
}

void RichText::Wrap(float width) {
    if (std::exchange(_wrappedTo, width) == width) return;
    _lines.clear();
    for (std::size_t first = 0;;) {
        // There is always at least one line: an empty text gives one empty line, and so does the
        // end of a text after a final line break.
        const Line line = _lines.emplace_back(TakeLine(first, width));
        if (line.End == _glyphs.size()) return;
        const char32_t breaker = _glyphs[line.End].Character;
        // The space or line break at the cut belongs to neither line. A cut inside a word skips
        // nothing.
        first = line.End + (breaker == ' ' || breaker == '\n' ? 1 : 0);
    }
}

RichText::Line RichText::TakeLine(std::size_t first, float width) const {
    // A text given exactly the width it asked for must not wrap over a rounding error.
    constexpr float Slack = 0.01f;

    Line line{first, first};
    std::optional<Line> upToLastSpace;
    for (; line.End < _glyphs.size() && _glyphs[line.End].Character != '\n'; ++line.End) {
        const Glyph& glyph = _glyphs[line.End];
        // Saved before the space is added, so its width is not counted. With advances of 1 and a
        // width of 3, "ab cd" overflows at "c" and goes back to "ab", width 2.
        if (BreaksAt(line.End)) upToLastSpace = line;
        // A line takes at least one glyph before it is cut inside a word, however narrow the
        // width, or Wrap would never end.
        if (line.Width + glyph.Advance > width + Slack && line.End > first) return upToLastSpace.value_or(line);
        line.Width += glyph.Advance;
    }
    return line;
}

float RichText::Width() const {
    float widest = 0.0f;
    for (const Line& line : _lines) widest = std::max(widest, line.Width);
    return widest;
}

} // namespace Engine
