/*
 * Keeps a moment as one count of microseconds since the start of year 1 and derives the calendar
 * fields from it by division and remainder. The constructor and parse share one test of whether a
 * date exists before they build that count. It stays between 0 and latest, which addSeconds
 * enforces by clamping, so the divisions never meet a negative number.
 */
#include "platform/date_time.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t microsPerSecond = 1'000'000;
constexpr std::int64_t microsPerDay = 86400 * microsPerSecond;
constexpr chrono::sys_days firstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days endDay = chrono::year{10000} / 1 / 1;
constexpr std::int64_t latest = (endDay - firstDay).count() * microsPerDay - 1;

chrono::year_month_day calendarDay(std::int64_t microseconds) {
    return firstDay + chrono::days{microseconds / microsPerDay};
}

int secondOfDay(std::int64_t microseconds) {
    return static_cast<int>(microseconds % microsPerDay / microsPerSecond);
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

// The ranges come first because chrono's month and day hold only small numbers, and a larger value
// might turn into a valid one. ok() then rejects days such as 30 February.
bool exists(int year, int month, int day, int hour, int minute, int second) {
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
           (chrono::year{year} / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!exists(year, month, day, hour, minute, second)) throw std::invalid_argument("no such date or time");
    const auto days = chrono::sys_days{chrono::year{year} / month / day} - firstDay;
    microseconds_ = days.count() * microsPerDay + (hour * 3600 + minute * 60 + second) * microsPerSecond;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // A 0 stands for any digit and other characters for themselves; a text of another length does
    // not match either.
    constexpr std::string_view form = "0000-00-00 00:00:00";
    const auto fits = [](char given, char wanted) { return wanted == '0' ? within(given, '0', '9') : given == wanted; };
    if (!std::ranges::equal(text, form, fits)) return std::nullopt;

    const auto field = [&](int at, int digits = 2) { return std::stoi(std::string(text.substr(at, digits))); };
    // Tested here so that an impossible date gives nothing, where the constructor would throw.
    if (!exists(field(0, 4), field(5), field(8), field(11), field(14), field(17))) return std::nullopt;
    return DateTime(field(0, 4), field(5), field(8), field(11), field(14), field(17));
}

std::string DateTime::text() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(microseconds_).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(microseconds_).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(microseconds_).day()));
}

int DateTime::hour() const {
    return secondOfDay(microseconds_) / 3600;
}

int DateTime::minute() const {
    // For 01:02:05 the second of the day is 3725; 3725 / 60 = 62, and 62 % 60 = 2.
    return secondOfDay(microseconds_) / 60 % 60;
}

int DateTime::second() const {
    return secondOfDay(microseconds_) % 60;
}

DateTime DateTime::date() const {
    DateTime midnight;
    midnight.microseconds_ = microseconds_ - microseconds_ % microsPerDay;
    return midnight;
}

DateTime DateTime::addSeconds(double seconds) const {
    constexpr double widestStep = 2.0 * static_cast<double>(latest);
    // Limits the step before rounding, since a huge double would not fit the integer. Twice the
    // whole range still reaches either end from any moment, and adding it cannot overflow.
    const std::int64_t step = std::llround(std::clamp(seconds * microsPerSecond, -widestStep, widestStep));
    DateTime moved;
    moved.microseconds_ = std::clamp<std::int64_t>(microseconds_ + step, 0, latest);
    return moved;
}

double DateTime::secondsSince(DateTime earlier) const {
    return static_cast<double>(microseconds_ - earlier.microseconds_) / microsPerSecond;
}

int DateTime::calendarDaysSince(DateTime earlier) const {
    // Each side is cut to whole days before subtracting, so 23:59:59 to 00:00:01 counts as 1 day
    // although two seconds passed.
    return static_cast<int>(microseconds_ / microsPerDay - earlier.microseconds_ / microsPerDay);
}
