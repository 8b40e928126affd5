/*
 * Reads the text notation for chords, keys and lines of music. `ParseLine` cuts a line into bars
 * and steps, finds the chord that sounds at each step and hands both to a `Performer`, which turns
 * the word into notes through `KeysOf`. Mistakes surface as `RecipeError` from whichever parser
 * meets them.
 */
#include "synth/Notation.h"

#include <charconv>
#include <map>
#include <ranges>
#include <set>

#include <fmt/format.h>

namespace Synth {
namespace {

constexpr int Octave = 12;

/// Takes a letter and its sharp or flat off the text, and gives its semitones above C.
int PopPitch(std::string_view& text) {
    // The place of a letter in this string is its number of semitones, with gaps for the black
    // keys: "E" is 4 and "F" is 5. The text must not be empty.
    const std::size_t letter = std::string_view("C D EF G A B").find(text.front());
    if (letter == text.npos) throw RecipeError(fmt::format("'{}' is not a note or a chord", text));
    text.remove_prefix(1);
    // "Cb" gives -1 and "B#" gives 12, so a pitch can lie just outside the octave.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

Chord ParseChord(std::string_view text) {
    // Intervals left out keep the defaults of `Chord`. A seventh of 12 is the root an octave up,
    // so a plain chord gains no new pitch from it. "Gm7" has root 7 and intervals 3, 7 and 10.
    static const std::map<std::string_view, Chord> qualities{
        {"", {}},
        {"m", {.Third = 3}},
        {"7", {.Seventh = 10}},
        {"m7", {.Third = 3, .Seventh = 10}},
        {"maj7", {.Seventh = 11}},
        {"sus4", {.Third = 5}},
        {"dim", {.Third = 3, .Fifth = 6}},
    };
    const int root = PopPitch(text);
    const auto quality = qualities.find(text);
    if (quality == qualities.end()) throw RecipeError(fmt::format("'{}' is not a kind of chord", text));
    Chord chord = quality->second;
    chord.Root = root;
    return chord;
}

int FirstKeyFrom(int lowestKey, int pitch) {
    // The remainder of a negative number is negative in C++, hence the second one. For lowest key
    // 50 and pitch 7, -43 leaves -7, then 5, and the result is 55.
    return lowestKey + ((pitch - lowestKey) % Octave + Octave) % Octave;
}

int SemitonesOf(int degree, const Chord& chord) {
    // Degree 10 is the third an octave up, 16 semitones in a major chord. Degree 9 comes down to 2
    // and is refused.
    if (degree > 7) return Octave + SemitonesOf(degree - 7, chord);
    switch (degree) {
        case 1: return 0;
        case 3: return chord.Third;
        case 5: return chord.Fifth;
        case 7: return chord.Seventh;
        default: throw RecipeError("a chord has only the degrees 1, 3, 5 and 7, and their octaves");
    }
}

// The set merges equal keys, so a chord without a seventh of its own yields three notes under "c",
// not four.
std::set<int> KeysOf(std::string_view word, const Chord& chord, int lowestKey) {
    if (word == "x") return {Note{}.Key};
    if (word == "c") {
        // Keeping every chord within one octave makes its voices move by small steps.
        const auto key = [&](int interval) { return FirstKeyFrom(lowestKey, chord.Root + interval); };
        // Each voice is placed on its own, which inverts chords: from key 60 an F chord becomes
        // 60, 65 and 69.
        return {key(0), key(chord.Third), key(chord.Fifth), key(chord.Seventh)};
    }
    if (std::isdigit(static_cast<unsigned char>(word.front())))
        return {FirstKeyFrom(lowestKey, chord.Root) + SemitonesOf(static_cast<int>(ParseNumber(word)), chord)};
    return {ParseKey(word)};
}

// The bar sign must be a word by itself. Empty bars are dropped, so a line may begin and end with
// one, and each bar returned has at least one step.
std::vector<Words> BarsOf(const Words& line) {
    std::vector<Words> bars;
    for (const auto& bar : line | std::views::split(std::string("|"))) {
        if (!bar.empty()) bars.emplace_back(bar.begin(), bar.end());
    }
    return bars;
}

/// Collects notes one step at a time, remembering which are still held.
class Performer {
public:
    explicit Performer(int lowestKey) : _lowestKey(lowestKey) {}

    void Step(std::string_view word, double start, double length, const Chord& chord) {
        if (word == "-") {
            // Lengthens all notes of the latest step, also across a bar line. After a rest there
            // are none to lengthen, so the rest goes on.
            for (Note& held : std::span(Notes).subspan(_firstHeld)) held.Length += length;
            return;
        }
        _firstHeld = Notes.size();
        if (word == ".") return;
        // A lone "?" is left as it is, so the word does not become empty.
        const bool isSoft = word.size() > 1 && word.ends_with('?');
        if (isSoft) word.remove_suffix(1);
        for (const int key : KeysOf(word, chord, _lowestKey))
            Notes.push_back({key, start, length, isSoft ? 0.5f : 1.0f});
    }

    std::vector<Note> Notes;

private:
    int _lowestKey;
    std::size_t _firstHeld = 0;
};

} // namespace

Words Split(std::string_view text, char separator) {
    Words words;
    for (const auto& word : text | std::views::split(separator)) {
        if (!word.empty()) words.emplace_back(word.begin(), word.end());
    }
    return words;
}

float ParseNumber(std::string_view text) {
    float number = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up, so "4x" is refused just like an empty text.
    if (error != std::errc{} || end != text.data() + text.size())
        throw RecipeError(fmt::format("'{}' is not a number", text));
    return number;
}

int ParseKey(std::string_view text) {
    const int pitch = PopPitch(text);
    // `PopPitch` has taken the letter off, which leaves the octave. Octave -1 starts at key 0, so
    // "C4" is 0 + 12 * 5 = 60.
    return pitch + Octave * (static_cast<int>(ParseNumber(text)) + 1);
}

Harmony ParseHarmony(std::string_view text) {
    Harmony harmony;
    for (const std::string& name : Split(text, ',')) harmony.push_back(ParseChord(name));
    // `ParseLine` relies on this when it picks a chord by index.
    if (harmony.empty()) throw RecipeError("a bar needs a chord");
    return harmony;
}

std::vector<Note> ParseLine(const Words& line, std::span<const Harmony> section, int lowestKey) {
    const std::vector<Words> bars = BarsOf(line);
    // The line must repeat a whole number of times: two bars fill a section of four, three do not.
    if (bars.empty() || section.empty() || section.size() % bars.size() != 0)
        throw RecipeError(fmt::format("{} bars do not fill a section of {}", bars.size(), section.size()));

    Performer performer(lowestKey);
    for (std::size_t bar = 0; bar < section.size(); ++bar) {
        const Words& steps = bars[bar % bars.size()];
        const double length = 1.0 / static_cast<double>(steps.size());
        for (std::size_t step = 0; step < steps.size(); ++step) {
            // Shares the steps out among the chords, rounding down. With 8 steps and 2 chords,
            // steps 0 to 3 take the first and 4 to 7 the second. The index stays below the number
            // of chords, because the step is below the number of steps.
            const Chord& chord = section[bar][step * section[bar].size() / steps.size()];
            performer.Step(steps[step], static_cast<double>(bar) + static_cast<double>(step) * length, length, chord);
        }
    }
    return performer.Notes;
}

} // namespace Synth
