#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "synth/Mixdown.h"
#include "synth/SoundFile.h"

namespace {

/// Leaves no file of the other kind behind, which the game would find in place of this one.
void Write(const std::filesystem::path& stem, const Synth::SoundFile& sound) {
    for (const char* extension : {".ogg", ".wav"}) {
        if (extension != sound.Extension) std::filesystem::remove(std::filesystem::path(stem) += extension);
    }
    const std::filesystem::path file = std::filesystem::path(stem) += sound.Extension;
    std::ofstream output(file, std::ios::binary);
    if (!(output << sound.Bytes << std::flush)) throw std::runtime_error("the file cannot be written");
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        fmt::print(stderr, "Usage: emberdelve-synth RECIPE FOLDER\n");
        return 2;
    }
    const std::filesystem::path recipeFile = arguments[1];
    const std::filesystem::path stem = std::filesystem::path(arguments[2]) / recipeFile.stem();
    try {
        const Synth::Recipe recipe = Synth::ReadRecipe(recipeFile);
        Write(stem, Synth::ToFile(recipe, Synth::Mixdown(recipe)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot make {}: {}\n", stem.string(), error.what());
        return 1;
    }
}
