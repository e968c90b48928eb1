/*
 * Checks the text of a date step by step (digits, ranges, length of the month) and then compares
 * it with the current UTC day.
 */
#include "platform/CalendarDate.h"

#include <ctime>

namespace kh::platform {

namespace {

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

bool isPastCalendarDate(std::string_view d, long long now) {
    if (d.size() != 8) return false;
    int digits[8];
    for (std::size_t i = 0; i < 8; ++i) {
        if (d[i] < '0' || d[i] > '9') return false;
        digits[i] = d[i] - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const int month = digits[4] * 10 + digits[5];
    const int day = digits[6] * 10 + digits[7];
    // The month is tested before daysInMonth runs, because that function indexes its table with m
    // - 1.
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm utc{};
    if (gmtime_r(&t, &utc) == nullptr) return false;
    // Both dates become one number, 5 March 2024 being 20240305, so numeric order is calendar
    // order and today itself passes.
    const long long today = (utc.tm_year + 1900) * 10000LL + (utc.tm_mon + 1) * 100LL + utc.tm_mday;
    return year * 10000LL + month * 100LL + day <= today;
}

}  // namespace kh::platform
