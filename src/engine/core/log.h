/*
 * Formats a message on the calling thread, then hands the finished line to `WriteLog` with its
 * level.
 */
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace engine {

// The values index a table in `WriteLog`, so order and count must match it: ERROR is 2, its last
// entry.
enum class LogLevel { INFO, WARNING, ERROR };

/// Writes one line to standard error. Any thread may.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::INFO, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
