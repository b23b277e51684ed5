/*
 * Finds packaged files from the real path of the executable and reads them whole: a program at
 * /opt/game/bin/game has its asset folder in /opt/game.
 */
#include "engine/core/assets.h"

#include <fstream>

#include <fmt/format.h>

namespace engine {

std::filesystem::path AssetPath(std::string_view name) {
    static const auto root =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / ASSET_FOLDER;
    return root / name;
}

std::string ReadAsset(std::string_view name) {
    // Opened at the end, so that tellg gives the size; reading then has to go back to 0.
    std::ifstream file(AssetPath(name), std::ios::binary | std::ios::ate);
    if (!file) throw std::runtime_error(fmt::format("there is no asset \"{}\"", name));
    std::string bytes(file.tellg(), '\0');
    file.seekg(0).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

}  // namespace engine
