/*
 * Works out sea routes, arrow drawing and war clocks from the values passed in, keeping nothing
 * between calls. Times are in seconds and calendar days are counted from 1 January 1970. The
 * season phase rests on the calendar helpers: the current day becomes a date, the date gives the
 * start of its cycle, and that start is turned back into seconds to compare with now.
 */
#include "app/mapwars/SeaMath.h"

#include "app/models/ServerClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace kh::sea {

// Searches outward by lowest cost, one per hop. The start is closed at once, so asking for a path
// from a port to itself gives kUnreachable.
int pathHops(int from, int to, bool transport, const NearFn& near, const PassFn& passable) {
    struct Entry {
        int port;
        int cost;
    };
    std::vector<Entry> open{{from, 0}};
    std::vector<int> closed;
    int result = kUnreachable;
    bool found = false;
    auto inClosed = [&](int p) { return std::find(closed.begin(), closed.end(), p) != closed.end(); };
    while (!open.empty() && !found) {
        // The entry of lowest cost, the first among equals.
        auto best = std::min_element(open.begin(), open.end(),
                                     [](const Entry& a, const Entry& b) { return a.cost < b.cost; });
        // Copied because the erase below invalidates the iterator.
        const Entry taken = *best;
        open.erase(best);
        closed.push_back(taken.port);
        for (int next : near(taken.port)) {
            const bool pass = passable(next);
            // A transport needs every port on its way passable, the target included. Others may
            // end on an impassable port but not sail through one: on the single route 1, 2, 3 with
            // 3 impassable, the result is 2 hops without transport and kUnreachable with it.
            if (!(pass || !transport) || inClosed(next)) continue;
            auto known = std::find_if(open.begin(), open.end(), [next](const Entry& e) { return e.port == next; });
            if (known != open.end()) {
                known->cost = std::min(known->cost, taken.cost + 1);
            } else if (next == to) {
                if (taken.cost + 1 < result) {
                    result = taken.cost + 1;
                    found = true;
                }
            } else if (transport || pass) {
                open.push_back({next, taken.cost + 1});
            }
        }
    }
    return result;
}

ArrowLine arrowLine(float ax, float ay, float bx, float by) {
    ArrowLine line;
    const double dx = std::fabs(ax - bx), dy = std::fabs(ay - by);
    const double length = std::sqrt(dx * dx + dy * dy);
    int n = static_cast<int>(std::ceil(length / 16.0));
    // An even count lets n / 2 divide exactly. A length of 40 gives 3 pieces, raised to 4, at
    // offsets -40, -24, -8 and 8; a length of zero gives none.
    if (n % 2 == 1) ++n;
    for (int i = 1; i <= n; ++i) line.arrowX.push_back(static_cast<float>((i - 1 - n / 2) * 16 - 8));
    line.mirrored = ax < bx;
    line.midX = (ax + bx) / 2;
    line.midY = (ay + by) / 2;
    const double a = length > 0 ? std::asin(dy / length) * 180.0 / std::numbers::pi : 0.0;
    // The angle a only runs from 0 to 90, so the signs of the two differences pick the quadrant.
    // From (0, 0) to (30, 40) a is about 53.13 and r about 306.87; a line going left with y
    // growing passes 360 and is not wrapped.
    double r = 0;
    if (bx > ax) r = by > ay ? 360 - a : (by < ay ? a : 0);
    else if (bx < ax) r = by > ay ? 360 + a : (by < ay ? 360 - a : 360);
    else if (by > ay) r = 90;
    else if (by < ay) r = 270;
    line.rotation = static_cast<float>(r);
    return line;
}

long long secondsLeft(long long end, long long now) { return end > now ? end - now : 0; }

std::string clockText(long long seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    // Hours are not wrapped into days: 90061 seconds reads 25:01:01.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

RoomClock roomClock(long long now, long long roomStart, long long protectSeconds, long long fightSeconds) {
    const long long protectEnd = roomStart + protectSeconds;
    // The last protected second still counts as protection and shows 00:00:00. Whole days are
    // dropped from this countdown, so 90000 seconds left shows 01:00:00.
    if (now <= protectEnd)
        return {"panel_AtlanticeRankPanel_com_7", clockText((protectEnd - now) % 86400), true};
    return {"panel_AtlanticeRankPanel_com_8", clockText(protectEnd + fightSeconds - now), false};
}

// A missing or unreadable entry counts as 0; "20" and "30" give 73800.
long long pairSeconds(const std::vector<std::string>& hourMinute) {
    auto at = [&](std::size_t i) -> long long {
        if (i >= hourMinute.size()) return 0;
        try {
            return std::stoll(hourMinute[i]);
        } catch (...) {
            return 0;
        }
    };
    return at(0) * 3600 + at(1) * 60;
}

// The civil calendar as day counts (proleptic Gregorian).
long long daysOf(const Date& d) {
    // January and February count as the end of the year before, which puts the leap day last and
    // keeps the month formula regular.
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date dateOf(long long days) {
    const WallClock w = ServerClock::utcFields(days * 86400);
    return {w.year, w.month, w.day};
}

Date cycleStart(const Date& first, const Date& today, int cycleMonths) {
    const int length = std::max(1, cycleMonths);
    const int months = (today.year - first.year) * 12 + today.month - first.month;
    int back = ((months % length) + length) % length;
    // In the starting month but before the starting day, the previous cycle still runs: with a
    // first season on 10 January and 3 months a cycle, 5 April belongs to the one begun on 10
    // January.
    if (back == 0 && today.day < first.day) back = length;
    Date start{today.year, today.month - back, first.day};
    while (start.month < 1) {
        start.month += 12;
        --start.year;
    }
    return start;
}

std::string seasonPhase(long long now, const Date& firstSeason, int cycleMonths, int battleDays, int restDays,
                        const std::vector<Window>& windows) {
    // Division truncates toward zero, so times before 1970 are shifted to round down to their own
    // day.
    const long long dayOfNow = now >= 0 ? now / 86400 : (now - 86399) / 86400;
    const long long first = daysOf(firstSeason) * 86400;
    if (now < first) return "0";
    const long long start = daysOf(cycleStart(firstSeason, dateOf(dayOfNow), cycleMonths)) * 86400;
    if (start < now && now <= start + battleDays * 86400LL) {
        const long long secondOfDay = now - dayOfNow * 86400;
        // Seconds are cut off so that a window covers its whole last minute: one ending at 73800
        // still holds at 20:30:59.
        const int minutes = static_cast<int>(secondOfDay / 3600 * 3600 + secondOfDay % 3600 / 60 * 60);
        for (const auto& w : windows)
            if (minutes >= w.from && minutes <= w.to) return "1_1";
        return "1_2";
    }
    if (start + battleDays * 86400LL < now && now <= start + (battleDays + restDays) * 86400LL) return "2";
    return "3";
}

}  // namespace kh::sea
