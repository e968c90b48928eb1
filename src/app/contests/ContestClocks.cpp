/*
 * Turns server time and schedule rows into unlock times, week bounds, stage codes and open
 * windows, all by plain arithmetic on seconds. Nothing is cached or changed, so calls may come in
 * any order. The schedule's windows rest on phase starts, found by adding up the days of
 * lower-numbered rows.
 */
#include "app/contests/ContestClocks.h"

#include <algorithm>

namespace kh::contestclock {

namespace {
constexpr long long kDay = 86400;
}

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    // Division truncates towards zero, so -1 / 86400 gives 0 and is lowered to -1 here.
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

long long daysUp(long long seconds) { return seconds <= 0 ? 0 : (seconds + kDay - 1) / kDay; }

long long globalArenaUnlock(long long openRaw, int zoneHours, int beginDay) {
    const long long zone = zoneHours * 3600LL;
    // Opening at 100000 in zone 8 falls on local day 1; with beginDay 7 the result is 8 * 86400 -
    // 28800 = 662400.
    return (floorDiv(openRaw + zone, kDay) + beginDay) * kDay - zone;
}

bool globalArenaIsOver(const WallClock& server, int endDay, int endHour, int endMinute) {
    if (server.weekday != endDay) return false;
    return server.hour > endHour || (server.hour == endHour && server.minute >= endMinute);
}

std::pair<long long, long long> globalArenaWeek(long long now, int weekday, int startDay, int endDay) {
    long long start = now - static_cast<long long>(weekday - startDay) * kDay;
    long long end = now + static_cast<long long>(endDay - weekday) * kDay;
    // A week that runs over the weekend (ending on Sunday, 0) ends in the week
    // after its start; on its last days, up to its end weekday, the week
    // running began in the week before.
    if (end < start) {
        // For a week from Monday (1) to Sunday (0), Sunday moves the start to six days ago, while
        // Wednesday moves the end to four days ahead.
        if (weekday <= endDay) start -= 7 * kDay;
        else end += 7 * kDay;
    }
    return {start, end};
}

int listStageCode(int step) { return step < 8 ? 1 : 2; }

int battleStageCode(int step, bool auditionOver) {
    if (step > 0 && step < 8) return 1;
    if (step == 8 && !auditionOver) return 1;
    return 2;
}

const StepRow* CrossServerSchedule::row(int id) const {
    for (const auto& r : rows_)
        if (r.id == id) return &r;
    return nullptr;
}

long long CrossServerSchedule::at(int n) const {
    long long days = 0;
    for (const auto& r : rows_)
        if (r.id < n) days += static_cast<long long>(r.days.size());
    const StepRow* r = row(n);
    // Without a row n the result is the bare start of that day.
    return start_ + days * kDay + (r ? r->hour * 3600LL + r->minute * 60LL : 0);
}

bool CrossServerSchedule::inSignUp(long long now) const {
    const StepRow* r = row(1);
    const long long days = r ? static_cast<long long>(r->days.size()) : 0;
    return start_ <= now && now <= start_ + days * kDay;
}

bool CrossServerSchedule::inCheering(int window, long long now) const {
    const int from = window == 1 ? 5 : 11;
    if (!row(from) || !row(from + 1)) return false;
    // The window opens only after five fights and four pauses: 60 and 30 seconds delay it by 420.
    return at(from) + fights_ <= now && now <= at(from + 1);
}

bool CrossServerSchedule::isWorshipTime(long long now) const {
    const StepRow* last = row(13);
    const long long lastDay = last && !last->days.empty() ? *std::max_element(last->days.begin(), last->days.end()) : 0;
    return now < start_ || now > start_ + lastDay * kDay;
}

}  // namespace kh::contestclock
