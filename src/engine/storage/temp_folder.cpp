/*
 * Makes a folder with a unique name in the system's temporary directory, and deletes it with its
 * contents in the destructor, ignoring errors.
 */
#include "engine/storage/temp_folder.h"

#include <cerrno>
#include <cstdlib>

namespace engine {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kiro-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    root = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace engine
