#pragma once

#include <curl/curl.h>

#include "engine/core/loaded_library.h"

namespace engine {

/// The functions of libcurl. It is loaded with the first request, not before the program starts: it and
/// the two dozen libraries that it needs cost the start about 10 ms, and the first picture asks nothing of
/// the network.
class CurlLibrary {
    CurlLibrary();
    LoadedLibrary::Symbol Find(const char* name) const { return library.Find(name); }

    const LoadedLibrary library;

public:
    /// Throws if the library is not installed.
    static const CurlLibrary& Get();

    decltype(&curl_easy_init) easyInit = Find("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = Find("curl_easy_cleanup");
    decltype(&curl_easy_setopt) setOption = Find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) getInfo = Find("curl_easy_getinfo");
    decltype(&curl_easy_perform) perform = Find("curl_easy_perform");
    decltype(&curl_easy_strerror) errorText = Find("curl_easy_strerror");
    decltype(&curl_multi_init) multiInit = Find("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = Find("curl_multi_cleanup");
    decltype(&curl_multi_setopt) multiSetOption = Find("curl_multi_setopt");
    decltype(&curl_multi_add_handle) add = Find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) remove = Find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = Find("curl_multi_perform");
    decltype(&curl_multi_poll) poll = Find("curl_multi_poll");
    decltype(&curl_multi_wakeup) wakeUp = Find("curl_multi_wakeup");
    decltype(&curl_multi_info_read) readInfo = Find("curl_multi_info_read");
};

inline const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

}  // namespace engine
