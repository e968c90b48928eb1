#pragma once
// The activity rules that are plain arithmetic over the clock (ActivityClock.h):
// countdowns, newcomer windows and the gates of the open flags. Pure
// functions of their arguments; the modules feed them the live clock, the
// player record and the switch records.

#include <optional>

#include "app/activities/ActivityClock.h"
#include "app/shell/managers/ModelManager.h"

namespace kh::activityrules {

// Seconds from the end of the server's opening day to an activity's start
// that the limited-captain and gold-leader activities (32, 33, 39) and the
// recharge rebate and second gold-leader (48, 49) ask for.
inline constexpr long long kTwoDayGate = 172800;
inline constexpr long long kSixDayGate = 518400;
// The power contest runs 118 hours from the start of the server's third day.
inline constexpr long long kPowerContestLength = 424800;
// Players registered from this instant on may lose the limit war (see limitWar).
inline constexpr long long kLimitWarCutoffFrom = 1499961600;
inline constexpr long long kLimitWarLateRegistration = 1123200;

// The time left until a switch record's end; all 0 without a record or once
// the end is reached. The start plays no part.
Countdown toEnd(const std::optional<SwitchRecord>& r, const ClockReading& c);

// The super supply (75): while the player holds a pack, to the activity's
// end; otherwise to the end of the purchase window, the first parameter
// field in hours after the start. Without a stated window length, to the
// activity's end.
Countdown superSupply(const std::optional<SwitchRecord>& r, bool holdsPack, const ClockReading& c);

// The power contest (69) runs from 00:00 of the server's third calendar day
// (the opening day is the first) for 118 hours, both ends excluded.
// `serverStart` is the player record's server-open time (raw).
bool powerContestOpen(long long serverStart, const ClockReading& c);
// Its countdown to the end; all 0 outside the run, before the start too.
Countdown powerContest(long long serverStart, const ClockReading& c);

// The red ship (57): to the end of the server day on which the registration
// day count reaches 14; all 0 once it is above 14.
Countdown redShip(int regDayCount, const ClockReading& c);

// A window of `days` registration days: open while the count is at most
// `days`, up to the server-local midnight that ends the (days - count)-th
// day after today.
Window registrationWindow(int days, int regDayCount, const ClockReading& c);

// The next-day gift (996): the registration window of 2 days.
Window nextDay(int regDayCount, const ClockReading& c);

// The start activity (997): up to the server-local midnight that ends the
// 14th server day, the day of the opening counting as the first. Closed
// without a server-open time (raw).
Window startActivity(std::optional<long long> serverOpen, const ClockReading& c);

// The limit war (999): the registration window of 7 days, closed for a
// player registered (from kLimitWarCutoffFrom on) 13 days or more after the
// end of the server's opening day.
Window limitWar(const PlayerFacts& p, const ClockReading& c);

// Recharge every day (998), from the switch record of 28: for a player who
// registered after the record started, the registration window of 14 days;
// otherwise the record's own window (its end counts as open).
Window rechargeEveryDay(const std::optional<SwitchRecord>& w, const PlayerFacts& p, const ClockReading& c);

// Whether an activity started at least `threshold` seconds after the last
// second of the server's opening day (`serverStart` raw, from the player
// record). False without a record.
bool openDayGate(const std::optional<SwitchRecord>& r, long long serverStart, int zone, long long threshold);

// The daily challenge (63): shown for players past their 15th registration
// day, and when its first parameter field is 2 only from level 50 on. False
// without parameter fields.
bool dailyChallengeGate(const std::optional<SwitchRecord>& r, const PlayerFacts& p);

// Whole periods of 24 hours since the server opened; nothing before the
// server-open time is known.
std::optional<long long> daysOpen(std::optional<long long> serverOpen, long long nowRaw);

// Whether now lies in a record's window, its start included and its end not.
bool inHalfOpenWindow(const std::optional<SwitchRecord>& r, const ClockReading& c);

}  // namespace kh::activityrules
