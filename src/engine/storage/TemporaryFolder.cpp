/*
 * Makes a fresh folder under the system's temporary one and removes it, with all it holds, when
 * the object goes; failing to make it throws, failing to remove it is ignored.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

#include "engine/storage/UserFile.h"

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    if (error) throw FileError("find", "the folder for temporary files", error.value());
    std::string name = parent / "emberdelve-XXXXXX";
    // mkdtemp writes over the X's in place, so the name is the real path only after this call.
    if (!mkdtemp(name.data())) throw FileError("create", name, errno);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
