#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace art {

/// Ends the tool's run with one line that says what is wrong.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace art
