#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "Fuzz.h"
#include "engine/storage/UserFile.h"

// Runs a target without the fuzzer: over its seeds, then over every file that is named or lies in a named folder.
// With "--write-seeds FOLDER" it only writes its seeds there, as a corpus for the fuzzer to start from.
namespace {

namespace fs = std::filesystem;

/// Far more than any input: the largest seeds, a save and a table, are under 16 KB, and the fuzzer's own are shorter.
constexpr std::uintmax_t InputLimit = std::uintmax_t{16} << 20;

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string ReadWhole(const fs::path& file) {
    if (auto input = Engine::ReadFile(file, InputLimit)) return std::move(*input);
    throw Engine::FileError("read", file, ENOENT);
}

void WriteSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    const std::vector<std::string> seeds = Fuzz::Seeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) std::ofstream(folder / fmt::format("seed-{:03}", i)) << seeds[i];
    fmt::print("{} seeds written to {}\n", seeds.size(), folder.string());
}

/// A name that is not there is an error, so that a moved folder of old crashes cannot pass unnoticed.
int ReplayFiles(const fs::path& named) {
    if (!fs::exists(named)) throw std::runtime_error(fmt::format("there is no {}", named.string()));
    if (!fs::is_directory(named)) {
        Run(ReadWhole(named));
        return 1;
    }

    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(named)) {
        if (entry.is_regular_file()) count += ReplayFiles(entry.path());
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.size() == 2 && arguments[0] == "--write-seeds") {
            WriteSeeds(arguments[1]);
            return 0;
        }

        const std::vector<std::string> seeds = Fuzz::Seeds();
        for (const std::string& seed : seeds) Run(seed);
        int files = 0;
        for (const std::string& named : arguments) files += ReplayFiles(named);
        fmt::print("{} seeds and {} files passed\n", seeds.size(), files);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
