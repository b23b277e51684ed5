#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace test {

/// Whether this process holds a shared library whose file name contains `name`.
inline bool LibraryLoaded(std::string_view name) {
    std::ifstream maps{"/proc/self/maps"};
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != line.npos) return true;
    }
    return false;
}

}  // namespace test
