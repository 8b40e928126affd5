#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The system refused to read or write a file. The message is one line that names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const std::filesystem::path& file, int errorNumber);

    /// The system's reason, as its `errno` value.
    int ErrorNumber() const { return _errorNumber; }

private:
    int _errorNumber;
};

/// Whether a write waits until the storage has it. A killed process loses nothing either way; a power cut may.
enum class Flush { No, Yes };

/// Absent when there is no such file. Throws `FileError` when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Leaves the old text or the new, whenever the process dies. Throws `FileError` and keeps the old one if it fails.
/// Only the player may read the new file.
void ReplaceFile(const std::filesystem::path& file, std::string_view text, Flush flush = Flush::Yes);

/// Renames a file, unless something already has the new name: false then, and both stay as they were, even when
/// another process takes the name at the same moment. Throws `FileError` if the file is missing or cannot be moved.
bool MoveUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to);

/// A replacement in two halves, for files that must change together: stage them all, then commit them all.
/// The text waits in "<file>.tmp", which is removed if it is never committed.
class StagedFile {
public:
    StagedFile(std::filesystem::path file, std::string_view text, Flush flush = Flush::Yes);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void Commit();

private:
    std::filesystem::path _file;
    std::filesystem::path _staged;
};

} // namespace Engine
