#pragma once
// The client's new-day trigger: called by every main tick, it notices each
// change of the server's weekday and asks again for the day's data of the
// shop, the guild tournament, several events and modes. The first tick only
// records the weekday (the login asks for the day's data itself).
//
// The weekday is counted from the whole hours of the raw server clock plus
// the server's zone, once, as the connection's new-day check counts days:
// reading the shifted clock in the device's calendar would move the day's
// turn by the device's zone.

#include <optional>
#include <vector>

#include "app/shell/managers/EventManager.h"
#include "platform/ModuleSet.h"

namespace kh {

class DayCheckSystem : public Module<DayCheckSystem> {
public:
    // Takes the campaign's places in the day's turn (ports::dayturn).
    DayCheckSystem();
    // 0 Sunday .. 6 Saturday of the server's wall clock at the raw instant.
    static int weekdayOf(long long rawServerTime, int zoneHours);
    // One call per main tick (its row "GuardSystem.checkDays").
    void checkDays();

private:
    void dispatchNewDay();
    std::optional<int> last_;
    std::vector<Subscription> turn_;
};

}  // namespace kh
