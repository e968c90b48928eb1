#pragma once
// The phase clocks of the cross-server contests as pure functions of the
// server clock and the schedule rows, so that they read the same whatever
// the device's time zone.

#include <utility>
#include <vector>

#include "app/models/ServerClock.h"

namespace kh::contestclock {

// Floor division by a positive divisor (times before 1970 round down too).
long long floorDiv(long long a, long long b);
// Whole days, rounded up, of a positive span of seconds.
long long daysUp(long long seconds);

// The global arena unlocks at the server-zone midnight that starts the
// `beginDay`-th day after the server's opening day. `openRaw` is the opening
// instant on the raw clock, `zoneHours` the server's zone.
long long globalArenaUnlock(long long openRaw, int zoneHours, int beginDay);

// The contest week closes on `endDay` at `endHour`:`endMinute`; true from then
// until that day ends, false on every other weekday.
bool globalArenaIsOver(const WallClock& server, int endDay, int endHour, int endMinute);

// The same time of day on the current week's start and end weekdays, on the
// scale of `now` (start lies ahead when the week has not reached it); a week
// whose end weekday comes before its start weekday ends in the following week,
// and on the weekdays up to its end it is the week that began in the one before.
std::pair<long long, long long> globalArenaWeek(long long now, int weekday, int startDay, int endDay);

// The cross-server arena's stage code of list requests (playoff list, own
// fights, lineup update): 1 during the audition phases, 2 from phase 8.
int listStageCode(int step);
// The stage code of battle requests: 1 while the audition's fights run
// (phases 1 to 7, and phase 8 until the audition is over), else 2.
int battleStageCode(int step, bool auditionOver);

// One phase row of the cross-server arena: its contest days and start time.
struct StepRow {
    int id = 0;
    std::vector<int> days;  // contest days, numbered from 1
    int hour = 0, minute = 0;
};

// The cross-server arena's windows, from the contest start S (0 while no
// contest data is known) and the phase rows.
class CrossServerSchedule {
public:
    CrossServerSchedule(long long start, std::vector<StepRow> rows, int needTime, int roundCD)
        : start_(start), rows_(std::move(rows)), fights_(needTime * 5LL + roundCD * 4LL) {}
    // The start of phase n: S + the days of all earlier rows + its start time.
    long long at(int n) const;
    bool inSignUp(long long now) const;
    // The first (1) or second (2) cheering window, both ends included.
    bool inCheering(int window, long long now) const;
    bool inEitherCheering(long long now) const { return inCheering(1, now) || inCheering(2, now); }
    // Before the contest or after its last day, both ends excluded.
    bool isWorshipTime(long long now) const;

private:
    const StepRow* row(int id) const;
    long long start_;
    std::vector<StepRow> rows_;
    long long fights_;
};

}  // namespace kh::contestclock
