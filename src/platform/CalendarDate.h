#pragma once
// Calendar dates written as eight digits, YYYYMMDD: whether one names a day
// that exists and has come.

#include <string_view>

namespace kh::platform {

// True when `yyyymmdd` is eight digits naming a day of the Gregorian calendar
// (leap years counted) from 1 January 1900 on, no later than the UTC day of
// `now` (seconds since 1970): a date of birth a person can have.
bool isPastCalendarDate(std::string_view yyyymmdd, long long now);

}  // namespace kh::platform
