#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The system refused to read or write a file. The message is one line that names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const std::filesystem::path& file, int errorNumber);

    /// The system's reason, as its `errno` value.
    int ErrorNumber() const { return _errorNumber; }
    /// The reason in words, without the file.
    const std::string& Reason() const { return _reason; }

protected:
    /// For a refusal that is not the system's, given in words, and in the nearest `errno` value.
    FileError(std::string_view action, const std::filesystem::path& file, int errorNumber, std::string_view reason);

private:
    int _errorNumber;
    std::string _reason;
};

/// A file that is not what its reader takes: something other than a regular file, after following links, or one that
/// holds more than the reader's limit. It was not read whole, and nothing waited for it.
class UnfitFileError : public FileError {
public:
    /// For a file that is not a regular one.
    explicit UnfitFileError(const std::filesystem::path& file);
    /// For a file that holds at least `size` bytes, more than `limit`.
    UnfitFileError(const std::filesystem::path& file, std::uintmax_t limit, std::uintmax_t size);

    /// Absent when it is not a regular file. Otherwise the size that it claims or, for one that holds more than it
    /// claims, the limit and one byte: the read stops before it keeps more.
    std::optional<std::uintmax_t> Size() const { return _size; }

private:
    std::optional<std::uintmax_t> _size;
};

/// Whether a write waits until the storage has it. A killed process loses nothing either way; a power cut may.
enum class Flush { No, Yes };

/// Absent when there is no such file. Throws `UnfitFileError` for one that is not a regular file or holds more than
/// `limit` bytes, and `FileError` for one that cannot be read. A named pipe or a device is never read, so the read
/// never waits for a writer, and it never keeps more than the limit, whatever the file claims to hold.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max());

/// For a reader that takes the file a piece at a time: a descriptor for reading, which the caller closes, or absent
/// when there is no such file. Throws as `ReadFile` does, for a file that claims to hold more than `limit` bytes too.
std::optional<int> OpenToRead(const std::filesystem::path& file, std::uintmax_t limit);

/// Leaves the old text or the new, whenever the process dies. Throws `FileError` and keeps the old one if it fails.
/// Only the player may read the new file.
void ReplaceFile(const std::filesystem::path& file, std::string_view text, Flush flush = Flush::Yes);

/// Makes the file anew and fills it in place, so that a process that dies meanwhile may leave it cut short. Throws
/// `FileError`, and removes it, if it cannot be filled. Only the player may read it.
void WriteNewFile(const std::filesystem::path& file, std::string_view text, Flush flush = Flush::Yes);

/// Waits until the storage keeps the folder's entries as they are: what was made, renamed or removed in it.
void FlushFolder(const std::filesystem::path& folder);

/// The names of the entries in the folder. Throws `FileError` when any of them cannot be read, so that a caller never
/// takes a part of the folder for the whole.
std::vector<std::string> ListFolder(const std::filesystem::path& folder);

/// Renames a file, unless something already has the new name: false then, and both stay as they were, even when
/// another process takes the name at the same moment. Throws `FileError` if the file is missing or cannot be moved.
bool MoveUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to);

/// A replacement in two halves, for files that must change together: stage them all, then commit them all.
/// The text waits in "<file>.tmp", which is removed if it is never committed. That file is made anew, so whatever had
/// its name before, a link or a file that another name shares, is only unlinked, and the replacement is always a
/// regular file of its own.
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
