#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class WebScheme { NONE, HTTP, HTTPS };

/// Which of the web's two schemes an address begins with, in either letter case.
WebScheme SchemeOf(std::string_view url);

/// Whether an address from outside may be fetched or played.
inline bool IsWebAddress(std::string_view url) {
    return SchemeOf(url) != WebScheme::NONE;
}

/// Whether an address names this machine, which no proxy could reach for us.
bool IsLoopbackAddress(std::string_view url);

/// Escapes text as a web form does: a blank becomes "+", and all but letters, digits and -._~()* become
/// "%xx".
std::string EscapeUrl(std::string_view text);

}  // namespace engine
