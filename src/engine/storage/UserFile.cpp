#include "engine/storage/UserFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Writing through whatever had the name would reach a file elsewhere, or one that another name shares. So the name is
/// freed first, and the file made anew, which fails rather than follow a link or reuse a file that took the name
/// again meanwhile.
int CreateAnew(const fs::path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return -1;
    return open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

/// Gives the system's error number, or 0. A file that it made but could not fill is removed.
int WriteWhole(const fs::path& file, std::string_view text, Flush flush) {
    const int descriptor = CreateAnew(file);
    if (descriptor < 0) return errno;

    const bool isWritten = WriteAll(descriptor, text) && (flush == Flush::No || fsync(descriptor) == 0);
    int error = isWritten ? 0 : errno;
    if (close(descriptor) != 0 && isWritten) error = errno;
    if (error) unlink(file.c_str());
    return error;
}

/// A device or a named pipe is refused before it is opened, since opening some of them does something, and reading
/// most never ends. One that takes the file's place meanwhile is opened without waiting, and refused after all, as is
/// one that claims to hold more than the limit.
int OpenRegular(const fs::path& file, std::uintmax_t limit) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return -1;
    if (!S_ISREG(status.st_mode)) throw UnfitFileError(file);

    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        throw UnfitFileError(file);
    }
    const auto claimed = static_cast<std::uintmax_t>(status.st_size);
    if (claimed > limit) {
        close(descriptor);
        throw UnfitFileError(file, limit, claimed);
    }
    return descriptor;
}

/// A file may hold more than it claims, as files that the system makes up do, so the read stops at the limit all the
/// same. Whole blocks are asked for, since some of those files take no other reads.
std::string ReadAtMost(int descriptor, const fs::path& file, std::uintmax_t limit) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) throw FileError("read", file, errno);

    // The file may have grown since it was opened.
    std::string text;
    text.reserve(static_cast<std::size_t>(std::min(static_cast<std::uintmax_t>(status.st_size), limit)));
    std::array<char, 4096> block;
    for (;;) {
        const ssize_t size = read(descriptor, block.data(), block.size());
        if (size < 0 && errno == EINTR) continue;
        if (size < 0) throw FileError("read", file, errno);
        if (size == 0) return text;

        // Nothing past the limit is kept, so the text never needs more room than the limit.
        const auto count = static_cast<std::size_t>(size);
        if (count > limit - text.size()) throw UnfitFileError(file, limit, limit + 1);
        text.append(block.data(), count);
    }
}

} // namespace

FileError::FileError(std::string_view action, const fs::path& file, int errorNumber)
    : FileError(action, file, errorNumber, std::generic_category().message(errorNumber)) {}

FileError::FileError(std::string_view action, const fs::path& file, int errorNumber, std::string_view reason)
    : runtime_error(fmt::format("cannot {} \"{}\": {}", action, file.string(), reason)),
      _errorNumber(errorNumber),
      _reason(reason) {}

UnfitFileError::UnfitFileError(const fs::path& file) : FileError("read", file, EINVAL, "it is not a regular file") {}

UnfitFileError::UnfitFileError(const fs::path& file, std::uintmax_t limit, std::uintmax_t size)
    : FileError("read", file, EFBIG, fmt::format("it holds more than {} bytes", limit)), _size(size) {}

std::optional<int> OpenToRead(const fs::path& file, std::uintmax_t limit) {
    const int descriptor = OpenRegular(file, limit);
    if (descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (descriptor < 0) throw FileError("read", file, errno);
    return descriptor;
}

std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t limit) {
    const std::optional<int> descriptor = OpenToRead(file, limit);
    if (!descriptor) return std::nullopt;

    struct Closer {
        int Descriptor;
        ~Closer() { close(Descriptor); }
    } closer{*descriptor};
    return ReadAtMost(*descriptor, file, limit);
}

void ReplaceFile(const fs::path& file, std::string_view text, Flush flush) {
    StagedFile(file, text, flush).Commit();
}

void WriteNewFile(const fs::path& file, std::string_view text, Flush flush) {
    if (const int error = WriteWhole(file, text, flush)) throw FileError("write", file, error);
}

void FlushFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw FileError("flush", folder, errno);
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    // A file system that cannot flush a folder says so, and then there is nothing more to wait for.
    if (error && error != EINVAL) throw FileError("flush", folder, error);
}

std::vector<std::string> ListFolder(const fs::path& folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        names.push_back(entry->path().filename());
    if (error) throw FileError("list", folder, error.value());
    return names;
}

bool MoveUnlessTaken(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) throw FileError("move", from, errno);

    // A file system that cannot refuse a rename onto a taken name still refuses a link to one.
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        throw FileError("move", from, errno);
    }
    if (unlink(from.c_str()) != 0) throw FileError("move", from, errno);
    return true;
}

StagedFile::StagedFile(fs::path file, std::string_view text, Flush flush)
    : _file(std::move(file)), _staged(_file.string() + ".tmp") {
    if (const int error = WriteWhole(_staged, text, flush)) throw FileError("write", _file, error);
}

StagedFile::~StagedFile() {
    if (!_staged.empty()) unlink(_staged.c_str());
}

void StagedFile::Commit() {
    if (std::rename(_staged.c_str(), _file.c_str()) != 0) throw FileError("replace", _file, errno);
    _staged.clear();
}

} // namespace Engine
