#pragma once

#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/storage/UserFile.h"

namespace Engine {

/// What a reader must refuse without reading it whole or waiting for it, as the file at a path.
struct UnfitFile {
    std::string_view Kind;
    void (*Make)(const std::filesystem::path& file);
    /// The end of the line that refuses it, as a pattern, since each reader has a limit of its own.
    std::string_view Problem;
};

inline constexpr std::string_view NotRegular = "it is not a regular file";

inline constexpr UnfitFile UnfitFiles[] = {
    {"a sparse file of 8 TiB",
     [](const std::filesystem::path& file) {
         ReplaceFile(file, "", Flush::No);
         std::filesystem::resize_file(file, std::uintmax_t{8} << 40);
     },
     "it holds more than [0-9]+ bytes"},
    {"a named pipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); },
     NotRegular},
    {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, NotRegular},
    {"endless zeros", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
     NotRegular},
};

} // namespace Engine
