#include "app/mapwars/IslandWarMath.h"

namespace kh::islandwar {

namespace {
long long islandDayOf(long long t) { return t >= 0 ? t / 86400 : (t - 86399) / 86400; }
}  // namespace

int weekdayOf(long long zoneTime) { return static_cast<int>(((islandDayOf(zoneTime) + 4) % 7 + 7) % 7); }

Phase warPhase(long long zoneNow, const std::optional<WarTimes>& times) {
    if (!times) return {4, 0};
    const long long midnight = islandDayOf(zoneNow) * 86400;
    const long long begin = midnight + times->startOfDay, end = midnight + times->endOfDay;
    const int today = weekdayOf(zoneNow);
    // The war day reckoned from the list: the first within three days, else the last.
    long long offset = 0;
    for (int day : times->weekdays) {
        if (today == 5) return {4, 0};
        offset = day - today;
        if (offset < 0) offset += 7;
        if (offset < 3) break;
    }
    const long long left = begin - zoneNow + offset * 86400;
    if (left <= times->signSeconds && left > times->prepareSeconds) return {1, left - times->prepareSeconds};
    if (left > 0 && left <= times->prepareSeconds) return {2, left};
    // The fight runs only on the war's day: today's fighting hours are none on another day.
    if (offset == 0 && end - zoneNow > 0) return {3, zoneNow - end};
    return {4, 0};
}

long long startDays(long long zoneNow, long long openTime, int beginDay) {
    // Days to the next Tuesday or Saturday, by the weekday the war would begin.
    static constexpr int kShift[] = {2, 1, 0, 3, 2, 1, 0};  // Sunday ... Saturday
    const int weekday = weekdayOf(openTime + beginDay * 86400LL);
    const long long run = islandDayOf(zoneNow - openTime);
    return beginDay + kShift[weekday] - run;
}

}  // namespace kh::islandwar
