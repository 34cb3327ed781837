/*
 * Puts a size-limited file in place as spdlog's default logger while a scope object lives, then
 * puts back the logger that was the default before it.
 */
#include "platform/desktop/bounded_log.hpp"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

std::shared_ptr<spdlog::logger> openBoundedLog(const std::string& file, std::size_t maxBytes) {
    constexpr int olderFilesKept = 1;
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, maxBytes, olderFilesKept);
    auto log = std::make_shared<spdlog::logger>("", std::move(sink));
    // Lines at info and above are flushed as they are logged, so a crash of the process does not
    // lose them.
    log->flush_on(spdlog::level::info);
    return log;
}

LogScope::LogScope(const std::string& file, bool echo) : outer_(spdlog::default_logger()) {
    auto log = openBoundedLog(file);
    if (echo) log->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    spdlog::set_default_logger(std::move(log));
}

LogScope::~LogScope() {
    spdlog::set_default_logger(outer_);
}

}  // namespace platform
