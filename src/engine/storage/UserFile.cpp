#include "engine/storage/UserFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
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

/// Gives the system's error number, or 0.
int WriteWhole(const fs::path& file, std::string_view text, Flush flush) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return errno;

    const bool isWritten = WriteAll(descriptor, text) && (flush == Flush::No || fsync(descriptor) == 0);
    const int error = isWritten ? 0 : errno;
    return close(descriptor) != 0 && isWritten ? errno : error;
}

} // namespace

FileError::FileError(std::string_view action, const fs::path& file, int errorNumber)
    : runtime_error(
          fmt::format("cannot {} \"{}\": {}", action, file.string(), std::generic_category().message(errorNumber))),
      _errorNumber(errorNumber) {}

std::optional<std::string> ReadFile(const fs::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream && errno == ENOENT) return std::nullopt;
    if (!stream) throw FileError("read", file, errno);

    std::string text;
    std::array<char, 4096> block;
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), stream.get())) {
        text.append(block.data(), size);
    }
    if (std::ferror(stream.get())) throw FileError("read", file, errno);
    return text;
}

void ReplaceFile(const fs::path& file, std::string_view text, Flush flush) {
    StagedFile(file, text, flush).Commit();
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
    if (const int error = WriteWhole(_staged, text, flush)) {
        unlink(_staged.c_str());
        throw FileError("write", _file, error);
    }
}

StagedFile::~StagedFile() {
    if (!_staged.empty()) unlink(_staged.c_str());
}

void StagedFile::Commit() {
    if (std::rename(_staged.c_str(), _file.c_str()) != 0) throw FileError("replace", _file, errno);
    _staged.clear();
}

} // namespace Engine
