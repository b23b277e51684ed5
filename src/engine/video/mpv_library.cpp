#include "engine/video/mpv_library.h"

#include <stdexcept>

#include <dlfcn.h>
#include <fmt/format.h>

namespace engine {

MpvLibrary::MpvLibrary()
    : library(dlopen(fmt::format("libmpv.so.{}", MPV_CLIENT_API_VERSION >> 16).c_str(), RTLD_LAZY)) {}

const MpvLibrary& MpvLibrary::Get() {
    static const MpvLibrary LOADED;
    return LOADED;
}

MpvLibrary::Symbol MpvLibrary::Find(const char* name) const {
    void* address = library ? dlsym(library, name) : nullptr;
    if (!address) throw std::runtime_error("The player's library libmpv is not installed");
    return {address};
}

}  // namespace engine
