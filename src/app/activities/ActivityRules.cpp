/*
 * Turns the clock reading, the switch records and the player facts into countdowns, optional
 * windows and yes/no gates. Times are raw server seconds; the zone matters only where a rule needs
 * a calendar midnight or day end. A Countdown is all zeros when its rule does not apply, while a
 * Window is empty once closed, so a caller can tell closed from no time left. The newcomer rules
 * nextDay, limitWar and one branch of rechargeEveryDay share registrationWindow.
 */
#include "app/activities/ActivityRules.h"

#include "app/shell/utils/IntMath.h"

namespace kh::activityrules {

using activityclock::kDay;
using activityclock::serverDayEnd;
using activityclock::serverMidnight;
using activityclock::split;

Countdown toEnd(const std::optional<SwitchRecord>& r, const ClockReading& c) {
    if (!r) return {};
    // A window that ends at the top of the server's clock has no end.
    if (r->serverEnd >= kNoEnd) return kEndless;
    return split(r->serverEnd - c.raw);
}

Countdown superSupply(const std::optional<SwitchRecord>& r, bool holdsPack, const ClockReading& c) {
    if (!r) return {};
    const auto hours = activityclock::paraNumber(r->para, 0);
    // A stated 0 still counts as a length and ends the purchase window at the start itself.
    if (holdsPack || !hours) return split(r->serverEnd - c.raw);
    return split(r->serverStart + *hours * 3600 - c.raw);
}

namespace {

// 00:00 of the server's third calendar day, the opening day being the first.
long long powerContestStart(long long serverStart, int zone) {
    // For a server opened on the 1st at 15:00 this gives 00:00 on the 3rd; the contest then ends
    // at 22:00 on the 7th.
    return serverMidnight(serverStart + 2 * kDay, zone);
}

}  // namespace

bool powerContestOpen(long long serverStart, const ClockReading& c) {
    const long long from = powerContestStart(serverStart, c.zone);
    return from < c.raw && c.raw < from + kPowerContestLength;
}

Countdown powerContest(long long serverStart, const ClockReading& c) {
    if (!powerContestOpen(serverStart, c)) return {};
    return split(powerContestStart(serverStart, c.zone) + kPowerContestLength - c.raw);
}

Countdown redShip(int regDayCount, const ClockReading& c) {
    const long long n = 14 - regDayCount;
    if (n < 0) return {};
    return split(serverDayEnd(c.raw + n * kDay, c.zone) - c.raw);
}

Window registrationWindow(int days, int regDayCount, const ClockReading& c) {
    // With days 7 and count 5, k is 2 and the window ends with the day after tomorrow; at count 7
    // it ends tonight.
    const long long k = static_cast<long long>(days) - regDayCount;
    if (k < 0) return std::nullopt;
    const long long left = serverDayEnd(c.raw + k * kDay, c.zone) - c.raw;
    if (left <= 0) return std::nullopt;
    return split(left);
}

Window nextDay(int regDayCount, const ClockReading& c) { return registrationWindow(2, regDayCount, c); }

Window startActivity(std::optional<long long> serverOpen, const ClockReading& c) {
    if (!serverOpen) return std::nullopt;
    const long long left = serverMidnight(*serverOpen, c.zone) + 14 * kDay - c.raw;
    if (left <= 0) return std::nullopt;
    return split(left);
}

Window limitWar(const PlayerFacts& p, const ClockReading& c) {
    if (p.regTime >= kLimitWarCutoffFrom) {
        const long long openingDayLastSecond = serverDayEnd(p.serverStart, c.zone) - 1;
        // For a server opened on the 1st, registering at 23:59:59 on the 14th or later closes the
        // war.
        if (p.regTime - openingDayLastSecond >= kLimitWarLateRegistration) return std::nullopt;
    }
    return registrationWindow(7, p.regDayCount, c);
}

Window rechargeEveryDay(const std::optional<SwitchRecord>& w, const PlayerFacts& p, const ClockReading& c) {
    if (!w) return std::nullopt;
    // This branch ignores the record's end, so the newcomer's window may outlast it.
    if (w->serverStart < p.regTime) return registrationWindow(14, p.regDayCount, c);
    if (c.raw < w->serverStart || c.raw > w->serverEnd) return std::nullopt;
    return split(w->serverEnd - c.raw);
}

bool openDayGate(const std::optional<SwitchRecord>& r, long long serverStart, int zone, long long threshold) {
    if (!r) return false;
    const long long openingDayLastSecond = serverDayEnd(serverStart, zone) - 1;
    // With kTwoDayGate and an opening on the 1st, a start at 00:00 on the 4th passes (172801) and
    // one on the 3rd fails (86401).
    return r->serverStart - openingDayLastSecond >= threshold;
}

bool dailyChallengeGate(const std::optional<SwitchRecord>& r, const PlayerFacts& p) {
    if (!r || activityclock::paraFields(r->para).empty()) return false;
    if (p.regDayCount <= 15) return false;
    if (activityclock::paraNumber(r->para, 0) == 2 && p.level < 50) return false;
    return true;
}

std::optional<long long> daysOpen(std::optional<long long> serverOpen, long long nowRaw) {
    if (!serverOpen) return std::nullopt;
    const long long d = nowRaw - *serverOpen;
    // Rounds down, so one second before the opening gives -1, where plain division would give 0.
    return floorDiv(d, kDay);
}

bool inHalfOpenWindow(const std::optional<SwitchRecord>& r, const ClockReading& c) {
    return r && r->serverStart <= c.raw && c.raw < r->serverEnd;
}

}  // namespace kh::activityrules
