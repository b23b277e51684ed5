/*
 * Opens a shared library without throwing; a failed open shows only when `Find` is called, as the
 * message given by the caller.
 */
#include "engine/core/loaded_library.h"

#include <stdexcept>

#include <dlfcn.h>

namespace engine {

LoadedLibrary::LoadedLibrary(const std::string& file, std::string whenMissing)
    : library(dlopen(file.c_str(), RTLD_LAZY)), missing(std::move(whenMissing)) {}

LoadedLibrary::Symbol LoadedLibrary::Find(const char* name) const {
    void* address = library ? dlsym(library, name) : nullptr;
    if (!address) throw std::runtime_error(missing);
    return {address};
}

}  // namespace engine
