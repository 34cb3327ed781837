/*
 * Hands log lines to spdlog at the matching level.
 */
#include "engine/log.hpp"

#include <spdlog/spdlog.h>

void logLine(LogLevel level, std::string_view text) {
    // Indexed by LogLevel, so the order must match.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    spdlog::default_logger_raw()->log(levels[int(level)], spdlog::string_view_t(text.data(), text.size()));
}
