#include "engine/net/url.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine {
namespace {

bool StartsWithInAnyCase(std::string_view text, std::string_view lowerCasePrefix) {
    return std::ranges::equal(text.substr(0, lowerCasePrefix.size()), lowerCasePrefix,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

WebScheme SchemeOf(std::string_view url) {
    if (StartsWithInAnyCase(url, "https://")) return WebScheme::HTTPS;
    if (StartsWithInAnyCase(url, "http://")) return WebScheme::HTTP;
    return WebScheme::NONE;
}

bool IsLoopbackAddress(std::string_view url) {
    if (!IsWebAddress(url)) return false;
    url.remove_prefix(url.find("//") + 2);
    const std::string_view host = url.substr(0, url.find_first_of(":/?#"));
    return host == "127.0.0.1" || host == "localhost";
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view HARMLESS_MARKS = "-._~()*";
    std::string escaped;
    for (const unsigned char byte : text) {
        if (byte == ' ') {
            escaped += '+';
        } else if (byte < 0x80 && (std::isalnum(byte) || HARMLESS_MARKS.find(byte) != HARMLESS_MARKS.npos)) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += fmt::format("%{:02x}", byte);
        }
    }
    return escaped;
}

}  // namespace engine
