// Time and time-zone formatting.
#include <cstdio>
#include <ctime>

#include "app/kit/GlobalSystem.h"
#include "app/models/PlayerOptData.h"

namespace kh {

namespace {

// The device's local wall clock minus the UTC wall clock at t, both field
// sets turned back into a time by the same rule (local standard time).
long long deviceOffset(long long t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm utc{}, local{};
    gmtime_r(&tt, &utc);
    localtime_r(&tt, &local);
    utc.tm_isdst = 0;
    local.tm_isdst = 0;
    return static_cast<long long>(std::mktime(&local)) - static_cast<long long>(std::mktime(&utc));
}

std::string two(long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}

}  // namespace

long long GlobalSystem::timeZoneChange(long long t) {
    const int zone = PlayerOptData::instance().getTimeZone();
    return t - deviceOffset(t) + static_cast<long long>(zone) * 3600;
}

std::string GlobalSystem::formatDate(long long seconds, int showType) {
    // A negative duration (a war that is over or has no schedule) reads as zero.
    if (seconds < 0) seconds = 0;
    long long hours = seconds / 3600, minutes = (seconds % 3600) / 60, secs = seconds % 60;
    std::string out;
    if (showType != 1) out = two(hours) + ":";
    return out + two(minutes) + ":" + two(secs);
}

long long GlobalSystem::getTimeStrByForm(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d-%d:%d:%d", &y, &mo, &d, &h, &mi, &s) < 3) return 0;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;  // the platform decides whether daylight saving is in force
    return static_cast<long long>(std::mktime(&tm));
}

}  // namespace kh
