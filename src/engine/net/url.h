#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace engine {

enum class WebScheme { NONE, HTTP, HTTPS };

/// Which of the web's two schemes an address begins with, in either letter case.
WebScheme SchemeOf(std::string_view url);

/// Whether an address from outside may be fetched or played.
inline bool IsWebAddress(std::string_view url) {
    return SchemeOf(url) != WebScheme::NONE;
}

/// The host that the web client would reach, in lower case and with the brackets of an IPv6 address:
/// what lies between user info and port. Nothing for an address that it would not fetch at all.
std::optional<std::string> HostOf(std::string_view url);

/// Whether an address names this machine, which no proxy could reach for us.
bool IsLoopbackAddress(std::string_view url);

/// Escapes text as a web form does: a blank becomes "+", and all but letters, digits and -._~()* become
/// "%xx".
std::string EscapeUrl(std::string_view text);

}  // namespace engine
