#pragma once
// The one clock of the activity rules.
//
// The server sends raw times (seconds since 1970-01-01 UTC) and lives a whole
// number of hours east of UTC. The client also keeps a shifted scale (the
// raw time minus the device's offset plus the server zone) whose reading in
// the device calendar shows the server's wall clock. Every activity rule here
// works on the raw scale only: "now" is the raw server clock, window ends are
// the raw `serverStart`/`serverEnd` of a switch record, and a server-local
// date or midnight is taken from raw + zone * 3600. So a window, a countdown
// or a day count reads the same on every device, whatever its zone or
// daylight saving. The shifted scale is only handed out where other features
// compare with the shifted clock (ActivitySystem::getServerStartTime).

#include <optional>
#include <string>
#include <vector>

namespace kh {

struct SwitchRecord;

// Days (no upper bound), hours 0-23, minutes 0-59, seconds 0-59; all 0 when
// nothing is left, all -1 for a window without an end (kEndless).
struct Countdown {
    long long days = 0;
    int hours = 0, minutes = 0, seconds = 0;

    bool isZero() const { return days == 0 && hours == 0 && minutes == 0 && seconds == 0; }
    friend bool operator==(const Countdown&, const Countdown&) = default;
};

// A switch window ending at the top of the server's 32-bit clock (2^31 - 1
// or later) has no end: its countdown is kEndless, which the activity bar
// shows as no countdown at all.
inline constexpr long long kNoEnd = 2147483647;
inline constexpr Countdown kEndless{-1, -1, -1, -1};

// A window's countdown, or nothing while the window is closed.
using Window = std::optional<Countdown>;

namespace activityclock {

inline constexpr long long kDay = 86400;

// The countdown of `seconds` left; 0 or less gives all 0.
Countdown split(long long seconds);

// The raw instant of 00:00:00 server-local time on the server date of raw t.
long long serverMidnight(long long raw, int zone);
// The raw instant of 24:00 (the next 00:00) at the end of raw t's server date.
inline long long serverDayEnd(long long raw, int zone) { return serverMidnight(raw, zone) + kDay; }
// The server date of raw t as YYYYMMDD.
std::string serverDate(long long raw, int zone);

// The fields of a switch record's parameter text: line breaks removed, split
// at "|"; an empty text gives no fields.
std::vector<std::string> paraFields(const std::string& para);
// A field as a whole number, or nothing when it is missing or not a number.
std::optional<long long> paraNumber(const std::string& para, std::size_t index);

}  // namespace activityclock

// The clocks at one instant: the raw server clock, the shifted one and the
// server's zone in hours.
struct ClockReading {
    long long raw = 0;
    long long shifted = 0;
    int zone = 0;
};

// What the rules read of the player: the registration day count as the
// server reports it, the registration time and the server-open time of the
// player record (both raw), the level and the user id.
struct PlayerFacts {
    int regDayCount = 0;
    long long regTime = 0;
    long long serverStart = 0;
    int level = 0;
    std::string userId;
};

namespace activityclock {

// The live clocks (all 0 while no clock is live).
ClockReading now();
// A raw time point on the shifted scale (unchanged while no clock is live).
long long shift(long long raw);
// The live player record (defaults while there is none).
PlayerFacts player();
// The switch record of an activity id, or nothing.
std::optional<SwitchRecord> record(int id);

}  // namespace activityclock

}  // namespace kh
