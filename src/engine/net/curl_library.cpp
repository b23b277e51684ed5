#include "engine/net/curl_library.h"

namespace engine {

// The name that the library has had since its interface last broke, in 2006.
CurlLibrary::CurlLibrary() : library("libcurl.so.4", "The web client's library libcurl is not installed") {}

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary LOADED;
    return LOADED;
}

}  // namespace engine
