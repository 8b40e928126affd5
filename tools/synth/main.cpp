#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "synth/Mixdown.h"
#include "synth/SoundFile.h"

namespace {

namespace fs = std::filesystem;

/// Leaves no file of the other kind behind, which the game would find in place of this one.
fs::path Write(const fs::path& stem, const Synth::SoundFile& sound) {
    for (const char* extension : {".ogg", ".wav"}) {
        if (extension != sound.Extension) fs::remove(fs::path(stem) += extension);
    }
    const fs::path file = fs::path(stem) += sound.Extension;
    std::ofstream output(file, std::ios::binary);
    if (!(output << sound.Bytes << std::flush)) throw std::runtime_error("the file cannot be written");
    return file;
}

/// A path as the build's dependency files spell it.
std::string Escaped(const fs::path& path) {
    std::string escaped;
    for (const char letter : path.string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        if (letter == '$') escaped += '$';
        escaped += letter;
    }
    return escaped;
}

/// Whether a recipe makes a compressed file is known only once it is made, so the build cannot name the file before.
/// Named as what the stamp depends on, the file is made again when it is gone.
void WriteDependencies(const fs::path& stamp, const fs::path& file) {
    std::ofstream output(fs::path(stamp) += ".d");
    if (!(output << Escaped(stamp) << ": " << Escaped(file) << '\n' << std::flush))
        throw std::runtime_error("the dependency file cannot be written");
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3 && argumentCount != 4) {
        fmt::print(stderr, "Usage: emberdelve-synth RECIPE FOLDER [STAMP]\n");
        return 2;
    }
    const fs::path recipeFile = arguments[1];
    const fs::path stem = fs::path(arguments[2]) / recipeFile.stem();
    try {
        const Synth::Recipe recipe = Synth::ReadRecipe(recipeFile);
        const fs::path file = Write(stem, Synth::ToFile(recipe, Synth::Mixdown(recipe)));
        if (argumentCount == 4) WriteDependencies(arguments[3], file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot make {}: {}\n", stem.string(), error.what());
        return 1;
    }
}
