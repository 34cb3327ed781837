#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A moment as the local calendar shows it, to the microsecond. It knows no time zone: every day has 24 hours.
/// It lies between the years 1 and 9999; arithmetic stops at those ends.
class DateTime {
public:
    static constexpr double secondsPerDay = 86400;

    /// The earliest moment, 0001-01-01 00:00:00.
    DateTime() = default;
    /// Throws std::invalid_argument for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads exactly "YYYY-MM-DD HH:MM:SS"; anything else gives nothing.
    static std::optional<DateTime> parse(std::string_view text);
    /// "YYYY-MM-DD HH:MM:SS", without the fraction of a second.
    std::string text() const;

    int year() const;
    int month() const;
    /// The day of the month, from 1.
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// The midnight at which this day began.
    DateTime date() const;

    [[nodiscard]] DateTime addSeconds(double seconds) const;
    [[nodiscard]] DateTime addDays(double days) const { return addSeconds(days * secondsPerDay); }
    /// Negative when `earlier` is in fact later.
    double secondsSince(DateTime earlier) const;
    /// How many midnights lie between the two moments.
    int calendarDaysSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t microseconds_ = 0;
};
