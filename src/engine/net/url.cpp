/*
 * Picks web addresses apart by text search alone, and escapes text byte by byte. The scheme test
 * comes first: without a web scheme there is no host, and without a host nothing counts as
 * loopback. The host is found by cutting one view shorter step by step.
 */
#include "engine/net/url.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

namespace engine {
namespace {

// Only `text` is lowered, so the prefix must be in lower case already. A text shorter than the
// prefix differs in length and fails.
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

std::optional<std::string> HostOf(std::string_view url) {
    if (!IsWebAddress(url)) return std::nullopt;
    url.remove_prefix(url.find("//") + 2);
    std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    // User info ends at an "@"; a second one makes the address one that the web client turns down.
    if (const std::size_t at = authority.find('@'); at != authority.npos) {
        authority.remove_prefix(at + 1);
        if (authority.find('@') != authority.npos) return std::nullopt;
    }
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == authority.npos) return std::nullopt;
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
        // Returns here because the search for a colon below would stop inside the IPv6 address.
        return AsciiLower(authority.substr(0, close + 1));
    }
    return AsciiLower(authority.substr(0, authority.find(':')));
}

bool IsLoopbackAddress(std::string_view url) {
    const std::optional<std::string> host = HostOf(url);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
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
            // A character of two bytes in UTF-8 gives two escapes: "é" becomes "%c3%a9".
            escaped += fmt::format("%{:02x}", byte);
        }
    }
    return escaped;
}

}  // namespace engine
