/*
 * Splits the system's UTC time into local calendar fields, then adds the nanoseconds as a fraction
 * of a second.
 */
#include "platform/desktop/system_clock.hpp"

#include <algorithm>
#include <ctime>

namespace platform {

DateTime SystemClock::now() const {
    std::timespec moment{};
    std::timespec_get(&moment, TIME_UTC);
    std::tm local{};
    localtime_r(&moment.tv_sec, &local);
    const int second = std::min(local.tm_sec, 59);  // The calendar has no leap seconds.
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 mean January 2024.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second)
        .addSeconds(static_cast<double>(moment.tv_nsec) / 1e9);
}

}  // namespace platform
