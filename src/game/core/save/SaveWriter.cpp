/*
 * Builds the text piece by piece in one string, with the depth of open brackets deciding the
 * indent.
 */
#include "game/core/save/SaveWriter.h"

#include <charconv>
#include <cmath>

#include "game/core/save/SaveSyntax.h"

namespace MyScript {

void SaveWriter::Open(char bracket) {
    _text += bracket;
    ++_depth;
}

void SaveWriter::Close(char bracket) {
    --_depth;
    NewLine();
    _text += bracket;
}

void SaveWriter::NewLine() {
    _text += '\n';
    _text.append(_depth, '\t');
}

// Right after an opening brace no comma is due; after anything else one is. A string value that
// ends in a brace can't confuse this, since its closing quote comes last.
void SaveWriter::Name(std::string_view name) {
    if (_text.back() != '{') _text += ',';
    NewLine();
    Quote(name);
    _text += " : ";
}

void SaveWriter::Quote(std::string_view text) {
    _text += '"';
    for (; !text.empty(); text.remove_prefix(1)) {
        if (const auto control = SaveSyntax::Controls.find(text.front()); control != std::string_view::npos) {
            _text += {'\\', SaveSyntax::ControlLetters[control]};
            continue;
        }
        if (text.front() == '\\' || text.front() == '/' || SaveSyntax::QuoteLength(text) > 0) _text += '\\';
        _text += text.front();
    }
    _text += '"';
}

// Seven digits are kept if they read back as the same float, otherwise nine, which always do.
// 16777216 gives 1.677722E+07, which reads back as 16777220, so 16777216 is written instead.
// Infinities, NaN and negative zero become 0.
void SaveWriter::Write(float value) {
    if (!std::isfinite(value) || value == 0.0f) return Write(0);

    const std::string brief = fmt::format("{:.7G}", value);
    float readBack = 0.0f;
    std::from_chars(brief.data(), brief.data() + brief.size(), readBack);
    _text += readBack == value ? brief : fmt::format("{:.9G}", value);
}

void SaveWriter::Write(Engine::LocalTime value) {
    // A named variable, because the record overload takes a non-const reference and a temporary
    // would not bind to it.
    SavedTime time{(value - EarliestTime).count()};
    Write(time);
}

} // namespace MyScript
