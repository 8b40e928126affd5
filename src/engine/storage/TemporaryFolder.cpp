#include "engine/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

#include "engine/storage/UserFile.h"

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "emberdelve-XXXXXX";
    if (!mkdtemp(name.data())) throw FileError("create", name, errno);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
