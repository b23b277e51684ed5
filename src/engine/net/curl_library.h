#pragma once

#include <curl/curl.h>

#include "engine/core/loaded_library.h"

namespace engine {

/// The functions of libcurl. It is loaded with the first request, not before the program starts: it and
/// the two dozen libraries that it needs cost the start about 10 ms, and the first picture asks nothing of
/// the network.
struct CurlLibrary {
    // The name that the library has had since its interface last broke, in 2006.
    const LoadedLibrary library{"libcurl.so.4", "The web client's library libcurl is not installed"};
    decltype(&curl_easy_init) easyInit = library.Find("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = library.Find("curl_easy_cleanup");
    decltype(&curl_easy_setopt) setOption = library.Find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) getInfo = library.Find("curl_easy_getinfo");
    decltype(&curl_easy_perform) perform = library.Find("curl_easy_perform");
    decltype(&curl_easy_strerror) errorText = library.Find("curl_easy_strerror");
    decltype(&curl_multi_init) multiInit = library.Find("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = library.Find("curl_multi_cleanup");
    decltype(&curl_multi_setopt) multiSetOption = library.Find("curl_multi_setopt");
    decltype(&curl_multi_add_handle) add = library.Find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) remove = library.Find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = library.Find("curl_multi_perform");
    decltype(&curl_multi_poll) poll = library.Find("curl_multi_poll");
    decltype(&curl_multi_wakeup) wakeUp = library.Find("curl_multi_wakeup");
    decltype(&curl_multi_info_read) readInfo = library.Find("curl_multi_info_read");
};

inline const CurlLibrary& Curl() {
    return Loaded<CurlLibrary>();
}

}  // namespace engine
