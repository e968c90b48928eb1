// Dates of birth as eight digits: the days that exist and have come.

#include <gtest/gtest.h>

#include "platform/CalendarDate.h"

namespace kh::platform {
namespace {

// Noon UTC of 2 January 2027.
constexpr long long kNow = 1798891200;

// The current time is an argument, so the outcome does not depend on the clock. Today itself is
// accepted, and the next day is the first one refused.
TEST(CalendarDate, OnlyDaysThatExistAndHaveComeAreDatesOfBirth) {
    struct Case {
        const char* date;
        bool past;
        const char* what;
    };
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one.
    // "18991231" is a real day and fails only on the lower bound. "1990-4-1" is eight characters
    // long, so a check of the length alone would let it through.
    const Case cases[] = {
        {"19900415", true, "a plain day"},
        {"19900231", false, "31 February"},
        {"19900230", false, "30 February"},
        {"19900229", false, "29 February of a common year"},
        {"20000229", true, "29 February of a year divisible by 400"},
        {"19000229", false, "29 February of a century that is not a leap year"},
        {"19960229", true, "29 February of a leap year"},
        {"19900431", false, "31 April"},
        {"19901231", true, "the year's last day"},
        {"19901301", false, "a thirteenth month"},
        {"19900001", false, "month 0"},
        {"19900100", false, "day 0"},
        {"18991231", false, "before 1900"},
        {"20270102", true, "today"},
        {"20270103", false, "tomorrow"},
        {"20991231", false, "a later year"},
        {"1990041", false, "seven digits"},
        {"199004150", false, "nine digits"},
        {"1990-4-1", false, "not digits"},
        {"", false, "empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(isPastCalendarDate(c.date, kNow), c.past) << c.what << ": " << c.date;
}

}  // namespace
}  // namespace kh::platform
