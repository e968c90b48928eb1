#pragma once
// The server clock. The server counts whole seconds since 1970-01-01 UTC and
// lives in a zone a whole number of hours east of UTC. The client keeps two
// clocks: the raw clock, for differences with the server's time points
// (recovery times, cooldowns, deadlines), and the shifted clock
//   shifted = raw - deviceOffset(raw) + zone * 3600,
// whose reading in the device's local calendar shows the server's wall clock.
// Server time points are shifted the same way (timeZoneChange) before they are
// compared with the shifted clock. Both clocks advance by one second per main
// tick and are reset by the auth verdict, the heartbeat and the new-day notice.
//
// The device's UTC offset (daylight saving included) is injectable so that
// tests and other platforms can pin it; the default reads the C library's
// local calendar.

#include <functional>
#include <optional>

#include "platform/ModuleSet.h"

namespace kh {

// Calendar fields of a wall-clock reading; weekday 0 is Sunday.
struct WallClock {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, weekday = 4;
};

class ServerClock : public Module<ServerClock> {
public:
    // The device's offset from UTC at instant t, in seconds.
    using OffsetFn = std::function<long long(long long t)>;

    ServerClock();

    void setDeviceOffset(OffsetFn offset);
    long long deviceOffset(long long t) const;
    // A fixed device offset (no daylight saving), for tests and headless runs.
    static OffsetFn fixedOffset(long long seconds);
    // The C library's local calendar (the default).
    static long long localOffset(long long t);

    void setTimeZone(int hours) { timeZone_ = hours; }
    int getTimeZone() const { return timeZone_; }

    // t - deviceOffset(t) + zone * 3600: a server time point on the shifted scale.
    long long timeZoneChange(long long t) const;

    void setServerTime(long long t);
    void addServerTime();
    long long getServerTime() const { return serverTime_; }
    long long getOldServerTime() const { return oldServerTime_; }
    // The raw clock moved by the server's zone: seconds whose UTC calendar
    // fields are the server's wall clock.
    long long wallSeconds() const { return oldServerTime_ + timeZone_ * 3600LL; }

    // The server's wall clock now: the UTC calendar fields of raw + zone * 3600.
    // This is what the shifted clock shows in the device calendar, computed
    // without the device zone so that a daylight-saving change between the raw
    // and the shifted instant cannot move it by an hour.
    WallClock serverWallClock() const { return wallClockOf(oldServerTime_); }
    // The server's wall clock at a raw time point.
    WallClock wallClockOf(long long raw) const;

    // The UTC calendar fields of t.
    static WallClock utcFields(long long t);

    // The server-open time (the first start activity's start) as the server
    // sends it; none until it has. The day gates of many features count from it.
    void setServerOpenTime(long long raw) { serverOpen_ = raw; }
    std::optional<long long> getServerOpenRaw() const { return serverOpen_; }

private:
    OffsetFn offset_;
    int timeZone_ = 0;
    long long oldServerTime_ = 0;
    long long serverTime_ = 0;
    std::optional<long long> serverOpen_;
};

// The server time now; 0 while no clock is live (before the first login
// reply, or in a test that builds none). The one guarded reading of it: code
// that may run without a clock calls this, code that needs one takes
// ServerClock::instance().
inline long long serverNow() {
    const ServerClock* clock = ServerClock::find();
    return clock != nullptr ? clock->getServerTime() : 0;
}

// The server's wall clock now as seconds whose UTC fields show it; 0 while no
// clock is live.
inline long long serverWallNow() {
    const ServerClock* clock = ServerClock::find();
    return clock != nullptr ? clock->wallSeconds() : 0;
}

// The server-open time on the shifted scale, to compare with the shifted
// clock; none before the server has sent it or while no clock is live.
inline std::optional<long long> serverOpenedAt() {
    const ServerClock* clock = ServerClock::find();
    if (clock == nullptr || !clock->getServerOpenRaw()) return std::nullopt;
    return clock->timeZoneChange(*clock->getServerOpenRaw());
}

}  // namespace kh
