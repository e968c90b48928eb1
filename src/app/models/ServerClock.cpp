/*
 * Keeps a raw and a shifted server clock in step and turns time points into calendar fields.
 * setServerTime derives the shifted clock from the zone in force at that moment, so the zone has
 * to be set first. Wall-clock readings start from the raw clock and go through utcFields, which
 * needs no device calendar.
 */
#include "app/models/ServerClock.h"

#include <ctime>

#include "app/shell/utils/IntMath.h"

namespace kh {

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian), and back.
void civilFromDays(long long z, int& y, int& m, int& d) {
    // Counts days from 1 March of year 0, so that a leap day falls at the end of the counted year.
    // Day 0 becomes 719468: era 4, year 369 of the era, day 306, month index 10, which gives
    // 1970-01-01.
    z += 719468;
    // Integer division truncates toward zero, so a negative z is moved back first to get the
    // floor.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the counted year that began the March before, hence the extra
    // 1.
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

}  // namespace

ServerClock::ServerClock() : offset_(&ServerClock::localOffset) {}

void ServerClock::setDeviceOffset(OffsetFn offset) {
    // An empty function restores the default, so deviceOffset has a target to call.
    offset_ = offset ? std::move(offset) : OffsetFn(&ServerClock::localOffset);
}

long long ServerClock::deviceOffset(long long t) const { return offset_(t); }

ServerClock::OffsetFn ServerClock::fixedOffset(long long seconds) {
    return [seconds](long long) { return seconds; };
}

long long ServerClock::localOffset(long long t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm local{};
    if (localtime_r(&tt, &local) == nullptr) return 0;
    return static_cast<long long>(local.tm_gmtoff);
}

long long ServerClock::timeZoneChange(long long t) const {
    // With zone 8 and a device one hour east of UTC, the shift is -3600 + 28800 = 25200 seconds.
    return t - deviceOffset(t) + static_cast<long long>(timeZone_) * 3600;
}

void ServerClock::setServerTime(long long t) {
    oldServerTime_ = t;
    serverTime_ = timeZoneChange(t);
}

void ServerClock::addServerTime() {
    ++oldServerTime_;
    // The shifted clock is stepped, not derived again, so a new zone or device offset shows in it
    // only after the next setServerTime.
    ++serverTime_;
}

WallClock ServerClock::wallClockOf(long long raw) const {
    return utcFields(raw + static_cast<long long>(timeZone_) * 3600);
}

WallClock ServerClock::utcFields(long long t) {
    WallClock w;
    const long long days = floorDiv(t, 86400);
    // The floored day keeps the rest within 0 to 86399 before 1970 too: t = -1 is day -1 with rest
    // 86399, read as 23:59:59.
    const long long rest = t - days * 86400;
    civilFromDays(days, w.year, w.month, w.day);
    w.hour = static_cast<int>(rest / 3600);
    w.minute = static_cast<int>((rest % 3600) / 60);
    w.second = static_cast<int>(rest % 60);
    long long wd = (days + 4) % 7;  // 1970-01-01 was a Thursday
    // The remainder takes the sign of the dividend: day -5 gives -1, which becomes 6, a Saturday.
    if (wd < 0) wd += 7;
    w.weekday = static_cast<int>(wd);
    return w;
}

}  // namespace kh
