/*
 * Gathers the live inputs, namely the clock, the player record, switch record 28 and the
 * server-open time, and hands them to the pure rules in ActivityRules. The open time is written to
 * and read from ServerClock, so this class has no state of its own to keep in step.
 */
#include "app/activities/ActivitySystem.h"

#include "app/activities/ActivityRules.h"
#include "app/base/CanUseSystem.h"
#include "app/models/ServerClock.h"
#include "bag.pb.h"

namespace kh {

// The server clock keeps the server-open time; the activities count their windows from it.
void ActivitySystem::setStartTime(long long raw) { ServerClock::instance().setServerOpenTime(raw); }

std::optional<long long> ActivitySystem::getServerStartRaw() const {
    // Reading uses find, so a clock that does not exist yet gives nothing, and the windows built
    // on it stay closed.
    const ServerClock* clock = ServerClock::find();
    return clock != nullptr ? clock->getServerOpenRaw() : std::nullopt;
}

std::optional<long long> ActivitySystem::getServerStartTime() const { return serverOpenedAt(); }

std::optional<long long> ActivitySystem::daysOpen() const {
    // Both operands are raw; mixing in the shifted getServerStartTime would skew the day count.
    return activityrules::daysOpen(getServerStartRaw(), activityclock::now().raw);
}

Window ActivitySystem::getStartTime() const { return activityrules::startActivity(getServerStartRaw(), activityclock::now()); }

Window ActivitySystem::getLimitWarTime() const {
    return activityrules::limitWar(activityclock::player(), activityclock::now());
}

Window ActivitySystem::getXSPQTime() const {
    return activityrules::registrationWindow(7, activityclock::player().regDayCount, activityclock::now());
}

Window ActivitySystem::getJXTZTime() const {
    return activityrules::registrationWindow(30, activityclock::player().regDayCount, activityclock::now());
}

Window ActivitySystem::getRechargeEveryDayTime() const {
    return activityrules::rechargeEveryDay(activityclock::record(28), activityclock::player(), activityclock::now());
}

Window ActivitySystem::getNextDayTime() const {
    return activityrules::nextDay(activityclock::player().regDayCount, activityclock::now());
}

bool ActivitySystem::getSchlFlag() const {
    const CanUseSystem* flags = CanUseSystem::find();
    // Without activity data the flag is false, so the gift is not offered before its state is
    // known.
    const msg::DseActivityData* data = flags != nullptr ? flags->getActivityData() : nullptr;
    return data != nullptr && data->isfirst_gift() == 0;
}

}  // namespace kh
