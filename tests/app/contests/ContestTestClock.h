#pragma once
// The UTC seconds of a calendar date and time, for the contests' clock tests.

#include <ctime>

namespace kh::test {

inline long long utcAt(int y, int mo, int d, int h = 0, int mi = 0, int sec = 0) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = sec;
    return static_cast<long long>(timegm(&tm));
}

}  // namespace kh::test
