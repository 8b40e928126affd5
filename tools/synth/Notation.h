#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Synth {

/// A mistake in a recipe.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

/// Empty pieces are dropped.
Words Split(std::string_view text, char separator);
float ParseNumber(std::string_view text);

/// "A4" is 69, "Bb4" and "A#4" are 70.
int ParseKey(std::string_view text);

/// The root is in semitones above C, the others in semitones above the root.
struct Chord {
    int Root = 0;
    int Third = 4;
    int Fifth = 7;
    int Seventh = 12;
};

/// The chords that share a bar evenly, written "Gm,A7".
using Harmony = std::vector<Chord>;
Harmony ParseHarmony(std::string_view text);

/// Times are in bars.
struct Note {
    int Key = 69;
    double Start = 0.0;
    double Length = 1.0;
    float Strength = 1.0f;
};

/// Plays a line of music through a section, over again if it is shorter. Chords stand on `lowestKey` or just above.
std::vector<Note> ParseLine(const Words& line, std::span<const Harmony> section, int lowestKey);

} // namespace Synth
