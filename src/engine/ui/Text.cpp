/*
 * Holds a string, given or translated, and fits it into the widget's box. Show marks it for
 * parsing, which waits until MeasureWidth or Typewrite needs the glyphs. The layout then runs
 * MeasureWidth, MeasureHeight and OnSized in that order, since the later steps use the glyphs and
 * lines that the earlier ones leave in _rich. Glyph measures are for a font size of one and are
 * multiplied by the size in use.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/scene/Time.h"
#include "engine/ui/Brush.h"

namespace Engine {
namespace {

/// No text is drawn smaller, however little room it has.
constexpr float SmallestSize = 8.0f;
constexpr float Tolerance = 0.05f;

} // namespace

void Text::SetText(std::string_view text) {
    _term.clear();
    Show(text);
}

void Text::SetTerm(std::string_view term, TextParameters parameters) {
    _term = term;
    _parameters = std::move(parameters);
    // Translate does nothing without a term, so the old words have to be cleared here.
    if (_term.empty()) Show({});
    Translate();
}

void Text::SetParameter(const std::string& name, std::string value) {
    _parameters[name] = std::move(value);
    Translate();
}

void Text::Translate() {
    if (!_term.empty()) Show(Localization::Translate(_term, _parameters));
}

void Text::Show(std::string_view content) {
    // Setting the same words again keeps the parsed glyphs and lets a running typewriter go on.
    // New words end it and show whole.
    if (content == _content) return;
    _content = content;
    _isParsed = false;
    _typingSpeed = 0.0f;
}

std::string Text::PlainText() const {
    return Style.IsLiteral ? _content : RichText::WithoutTags(_content);
}

void Text::Typewrite(float charactersPerSecond) {
    // TypedCount is compared with the number of glyphs, which must belong to the present words.
    Parse();
    _typingSince = Time::RealNow();
    _typingSpeed = charactersPerSecond;
}

bool Text::IsTypewriting() const {
    return TypedCount() < _rich.Glyphs().size();
}

std::size_t Text::TypedCount() const {
    if (_typingSpeed <= 0.0f) return _rich.Glyphs().size();
    // At 20 characters a second, 1.5 seconds give 30. The count runs on past the last glyph, so
    // DrawGlyphs caps it at the line's end.
    return static_cast<std::size_t>(FloorToInt((Time::RealNow() - _typingSince) * _typingSpeed));
}

bool Text::IsCutOff() const {
    return !_content.empty() && _fittedSize < Style.Size * Style.LeastScale - Tolerance;
}

bool Text::IsRawTerm() const {
    if (_term.empty()) return false;
    TextParameters blanks = _parameters;
    // With the values blanked, a brace typed into one of them is not mistaken for a parameter that
    // was never set.
    for (auto& [name, value] : blanks) value.clear();
    return !Localization::HasTerm(_term) || Localization::Translate(_term, blanks).find('{') != std::string::npos;
}

void Text::Parse() {
    // Style is public and may change without a call to Show, so the flag used last is compared
    // too.
    if (_isParsed && _wasLiteral == Style.IsLiteral) return;
    _rich.Parse(_content, Style.IsLiteral);
    _isParsed = true;
    _wasLiteral = Style.IsLiteral;
}

Extent Text::MeasureWidth() {
    Parse();
    const float unbreakable = Style.Wraps ? _rich.LongestWord() : _rich.UnwrappedWidth();
    // At size 22 and scale 0.7, a text 10 wide with a longest word of 4 gives 220 and 61.6.
    return {_rich.UnwrappedWidth() * Style.Size, unbreakable * Style.Size * Style.LeastScale};
}

Extent Text::MeasureHeight(float width) {
    const float size = SizeForWidth(width);
    WrapTo(width, size);
    // A single line keeps the height of its full size even when shrunk to fit the width.
    const float height = _rich.Height() * (_rich.Lines().size() > 1 ? size : Style.Size);
    return {height, height};
}

float Text::SizeForWidth(float width) const {
    const float unbreakable = Style.Wraps ? _rich.LongestWord() : _rich.UnwrappedWidth();
    if (unbreakable * Style.Size <= width + Tolerance) return Style.Size;
    // A word 5 wide at size 22 needs 110. A width of 88 brings the size to 17.6, while 60 would
    // ask for 12 and is held at 15.4 if the text wraps.
    return std::max(width / std::max(unbreakable, Tolerance),
                    Style.Wraps ? Style.Size * Style.LeastScale : SmallestSize);
}

void Text::WrapTo(float width, float size) {
    _rich.Wrap(Style.Wraps ? width / size : Infinity);
}

void Text::OnSized() {
    // The letters take less than a line's full height, so one line of it may be a little short.
    constexpr float Leeway = 0.2f;

    const Rect box = ContentRect();
    _fittedSize = SizeForWidth(box.Width());
    // The first test uses the lines from the last WrapTo. Smaller letters may need fewer lines, so
    // each step wraps again.
    while (_fittedSize > SmallestSize && (_rich.Height() - Leeway) * _fittedSize > box.Height())
        WrapTo(box.Width(), --_fittedSize);
}

void Text::Draw(Brush& brush) const {
    Widget::Draw(brush);
    // The outlines go first, so that none covers a neighbouring letter.
    if (Style.Outline > 0.0f) DrawGlyphs(brush, Style.Outline);
    DrawGlyphs(brush, 0.0f);
}

void Text::DrawGlyphs(Brush& brush, float grow) const {
    const Rect box = ContentRect();
    const float size = _fittedSize;
    const float lead = Style.Align == Align::Start ? 0.0f : Style.Align == Align::End ? 1.0f : 0.5f;
    const std::size_t typed = TypedCount();

    float middle = box.Centre().Y - (_rich.Height() - RichText::LineHeight) * size * 0.5f;
    for (const RichText::Line& line : _rich.Lines()) {
        // Uses the width of the whole line, so letters stay put while the rest is being typed.
        float x = box.Min.X + (box.Width() - line.Width * size) * lead;
        for (std::size_t i = line.First; i < std::min(line.End, typed); ++i) {
            const RichText::Glyph& glyph = _rich.Glyphs()[i];
            const float advance = glyph.Advance * size;
            if (glyph.Picture && grow == 0.0f) {
                brush.Image(glyph.Picture, Rect::Around({x + advance * 0.5f, middle}, {advance, advance}));
            } else if (glyph.Character > ' ') {
                const Color color = grow > 0.0f ? Palette::Ink : glyph.Tint.value_or(Style.Color);
                // Tinted letters take their alpha from the style too, so a text fades as one.
                brush.Glyph(glyph.Character, {x, middle + Font::CapHeight * size * 0.5f}, size,
                            color.WithAlpha(Style.Color.A), grow);
            }
            x += advance;
        }
        middle += RichText::LineHeight * size;
    }
}

} // namespace Engine
