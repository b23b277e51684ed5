#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where a packaged file is: in the asset folder of the installation that the running program is part of.
std::filesystem::path AssetPath(std::string_view name);

/// The bytes of a packaged file. A missing one is a fault of the build, and throws.
std::string ReadAsset(std::string_view name);

}  // namespace engine
