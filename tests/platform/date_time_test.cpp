/*
 * Pins down DateTime's single text form, its arithmetic across midnight, and its limits from year
 * 1 to the last second of 9999.
 */
#include "platform/date_time.hpp"

#include <gtest/gtest.h>

TEST(DateTime, ReadsBackWhatItWrites) {
    for (const char* text :
         {"0001-01-01 00:00:00", "1969-12-31 23:59:59", "2024-02-29 07:05:09", "9999-12-31 23:59:59"}) {
        EXPECT_EQ(DateTime::parse(text).value().text(), text);
    }
}

TEST(DateTime, RefusesEveryOtherForm) {
    for (const char* text :
         {"", "2024-02-29", "2023-02-29 00:00:00", "0000-01-01 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
          "2024-1-1 0:0:0", "2024-01-01T00:00:00", "2024-01-01 00:00:00 ", "2024-01-01 -1:00:00"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
}

TEST(DateTime, CountsAcrossMidnightToFractionsOfASecond) {
    const DateTime late(2024, 2, 28, 23, 59, 59);
    const DateTime early = late.addSeconds(1.25);

    // The sum is a quarter of a second past midnight: the text leaves the fraction out, whereas
    // secondsSince keeps it.
    EXPECT_EQ(early.text(), "2024-02-29 00:00:00");
    EXPECT_EQ(late.secondsSince(early), -1.25);
    EXPECT_EQ(early.calendarDaysSince(late), 1);
    EXPECT_EQ(early.date(), DateTime(2024, 2, 29));
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    // A default DateTime is the earliest one, so going back stops there instead of wrapping.
    EXPECT_EQ(DateTime().addDays(-1), DateTime());
    EXPECT_EQ(DateTime(2024, 1, 1).addDays(1e30).text(), "9999-12-31 23:59:59");
}
