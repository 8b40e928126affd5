#include <fstream>

#include <fmt/format.h>

#include "synth/Mixdown.h"

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        fmt::print(stderr, "Usage: emberdelve-synth RECIPE OUTPUT.wav\n");
        return 2;
    }
    try {
        const std::string wave = Synth::ToWave(Synth::Mixdown(Synth::ReadRecipe(arguments[1])));
        std::ofstream file(arguments[2], std::ios::binary);
        if (!(file << wave << std::flush)) throw std::runtime_error("the file cannot be written");
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot make {}: {}\n", arguments[2], error.what());
        return 1;
    }
}
