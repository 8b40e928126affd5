#pragma once

#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "engine/ui/Widget.h"

namespace Engine {

struct LabelStyle {
    float Size = 22.0f;
    Engine::Color Color = Palette::Paper;

    /// Of the lines. They are always centred from top to bottom.
    enum Align Align = Align::Start;

    /// The width of an ink outline, for a text that stands on the world.
    float Outline = 0.0f;
    bool Wraps = true;

    /// Where it has too little room, a text shrinks down to this share of its size.
    float LeastScale = 0.7f;

    /// Shows tags as they are written, for anything that a player or a server typed.
    bool IsLiteral = false;

    // Above the variations, since a constant expression may only call what is already defined.
    template <class T>
    constexpr LabelStyle With(T LabelStyle::*field, T value) const {
        LabelStyle changed = *this;
        changed.*field = value;
        return changed;
    }

    // Variations: Theme::Body.Centred().In(Palette::Gold)
    constexpr LabelStyle Sized(float size) const { return With(&LabelStyle::Size, size); }
    constexpr LabelStyle In(Engine::Color color) const { return With(&LabelStyle::Color, color); }
    constexpr LabelStyle Left() const { return With(&LabelStyle::Align, Align::Start); }
    constexpr LabelStyle Centred() const { return With(&LabelStyle::Align, Align::Centre); }
    constexpr LabelStyle Right() const { return With(&LabelStyle::Align, Align::End); }
    constexpr LabelStyle OneLine() const { return With(&LabelStyle::Wraps, false); }
    constexpr LabelStyle Literal() const { return With(&LabelStyle::IsLiteral, true); }
};

/// Words on the canvas, with the tags of `RichText`. It shows either what it was given or the translation of a term,
/// whichever was set last. A translation follows the language and its parameters.
class Text final : public Widget {
public:
    LabelStyle Style;

    void SetText(std::string_view text);

    /// Forgets the parameters of the term before.
    void SetTerm(std::string_view term, TextParameters parameters = {});
    void Set(std::string_view textOrTerm, bool isTerm) { isTerm ? SetTerm(textOrTerm) : SetText(textOrTerm); }
    void SetParameter(const std::string& name, std::string value);

    /// Empty unless the text is a translation.
    const std::string& Term() const { return _term; }

    /// What is shown, with its tags and without.
    const std::string& Content() const { return _content; }
    std::string PlainText() const;

    /// Shows the present text a character at a time, on real time. It takes all its room from the start.
    void Typewrite(float charactersPerSecond);
    bool IsTypewriting() const;

    /// It does not fit at its `LeastScale`. It is drawn smaller still, but its screen needs mending.
    bool IsCutOff() const;

    /// Its term has no translation, or the translation has a parameter that was never set.
    bool IsRawTerm() const;

private:
    friend class Canvas;

    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    void OnSized() override;
    void Draw(Brush& brush) const override;

    void Translate();
    void Show(std::string_view content);
    void Parse();
    float SizeForWidth(float width) const;
    void WrapTo(float width, float size);
    void DrawGlyphs(Brush& brush, float grow) const;
    std::size_t TypedCount() const;

    std::string _content;
    std::string _term;
    TextParameters _parameters;

    RichText _rich;
    bool _isParsed = false;
    bool _wasLiteral = false;
    float _fittedSize = 0.0f;

    double _typingSince = 0.0;
    float _typingSpeed = 0.0f;
};

/// A text that is meant to show a term. It is also its own set of parameters.
using LocalizedText = Text;

} // namespace Engine
