#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace spdlog {
class logger;
}

namespace platform {

constexpr std::size_t defaultLogBytes = 1 << 20;

/// A log whose file never outgrows `maxBytes`: a full file replaces the one older file that is kept beside it.
std::shared_ptr<spdlog::logger> openBoundedLog(const std::string& file, std::size_t maxBytes = defaultLogBytes);

/// Sends the program's log to a bounded file for as long as it lives.
class LogScope {
public:
    /// With `echo` the lines also go to standard error.
    LogScope(const std::string& file, bool echo);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    std::shared_ptr<spdlog::logger> outer_;
};

}  // namespace platform
