/*
 * Derives the library's file name from the major API version and keeps one instance, made on first
 * use.
 */
#include "engine/video/mpv_library.h"

#include <fmt/format.h>

namespace engine {

MpvLibrary::MpvLibrary()
    : library(fmt::format("libmpv.so.{}", MPV_CLIENT_API_VERSION >> 16),
              "The player's library libmpv is not installed") {}

const MpvLibrary& MpvLibrary::Get() {
    static const MpvLibrary LOADED;
    return LOADED;
}

}  // namespace engine
