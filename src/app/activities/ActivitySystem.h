#pragma once
// The server-open clock and the newcomer windows.
//
// The server-open time arrives with DseStartServerActivity (the first record
// counts; an empty list changes nothing) and is kept raw; the shifted form is
// what the day gates of other features compare with the shifted clock. The
// windows are computed on every call from the clock, the player record and
// the switch records (ActivityRules.h); nothing is cached.

#include <optional>

#include "app/activities/ActivityClock.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivitySystem : public Module<ActivitySystem> {
public:
    // The server-open time as the server sent it.
    void setStartTime(long long raw);
    std::optional<long long> getServerStartRaw() const;
    // The server-open time on the shifted scale, or nothing before the first arrival.
    std::optional<long long> getServerStartTime() const;
    // Whole 24-hour periods since the server opened; nothing before the first arrival.
    std::optional<long long> daysOpen() const;

    // The newcomer windows: a countdown while open, nothing while closed.
    Window getStartTime() const;          // start activity 997
    Window getLimitWarTime() const;       // limit war 999
    Window getXSPQTime() const;           // newcomer limited offer 103
    Window getJXTZTime() const;           // limit challenge 119
    Window getRechargeEveryDayTime() const;  // recharge every day 998
    Window getNextDayTime() const;        // next-day gift 996
    bool getStartFlag() const { return getStartTime().has_value(); }
    bool getLimitWarFlag() const { return getLimitWarTime().has_value(); }
    bool getXSPQFlag() const { return getXSPQTime().has_value(); }
    bool getJXTZFlag() const { return getJXTZTime().has_value(); }
    bool getRechargeEveryDayFlag() const { return getRechargeEveryDayTime().has_value(); }
    // True while the first-recharge gift has not been taken (the last activity data says so).
    bool getSchlFlag() const;
};

}  // namespace kh
