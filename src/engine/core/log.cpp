/*
 * Sends lines to standard error through one spdlog logger, made on the first call.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

void WriteLog(LogLevel level, std::string_view line) {
    static const auto logger = [] {
        auto made = spdlog::stderr_logger_mt("log");
        made->set_pattern("%H:%M:%S.%e %l: %v");
        return made;
    }();
    // Indexed by the value of `LogLevel`, so the order must match: WARNING is 1 and picks `warn`.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    logger->log(LEVELS[static_cast<int>(level)], line);
}

}  // namespace engine
