#pragma once

#include <filesystem>
#include <map>

#include "synth/Instrument.h"
#include "synth/Notation.h"

namespace Synth {

/// An instrument, its place in the mix and everything that it plays.
struct Player {
    std::vector<Layer> Instrument;
    std::vector<Note> Notes;

    /// In decibels against the other players, however loud the instrument is by itself.
    float Level = 0.0f;
    float Pan = 0.0f;
    float Reverb = 0.0f;
    float Echo = 0.0f;
    int LowestKey = 48;
};

/// An effect or a piece of music. assets/audio/README.md describes the text form.
struct Recipe {
    std::map<std::string, Player> Players;
    std::size_t Bars = 0;
    bool IsLoop = false;

    float BarSeconds = 1.0f;
    float Loudness = -20.0f;
    float ReverbSeconds = 0.6f;
    float EchoSeconds = 0.1f;
};

/// Throws `RecipeError` with the file and the line.
Recipe ReadRecipe(const std::filesystem::path& file);

} // namespace Synth
