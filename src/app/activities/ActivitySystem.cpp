#include "app/activities/ActivitySystem.h"

#include "app/activities/ActivityRules.h"
#include "app/base/CanUseSystem.h"
#include "bag.pb.h"

namespace kh {

void ActivitySystem::setStartTime(long long raw) { serverOpen_ = raw; }

std::optional<long long> ActivitySystem::getServerStartTime() const {
    if (!serverOpen_) return std::nullopt;
    return activityclock::shift(*serverOpen_);
}

std::optional<long long> ActivitySystem::daysOpen() const {
    return activityrules::daysOpen(serverOpen_, activityclock::now().raw);
}

Window ActivitySystem::getStartTime() const { return activityrules::startActivity(serverOpen_, activityclock::now()); }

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
    const msg::DseActivityData* data = flags != nullptr ? flags->getActivityData() : nullptr;
    return data != nullptr && data->isfirst_gift() == 0;
}

}  // namespace kh
