#pragma once
// What the combat-mode hubs and the campaign map show of the events: the
// double rewards' corner ribbons, the reward double's banner and the seven-day
// recharge's days. A part of the events' contract (its parts share the name
// "Events", ports/README.md); the events' contract object implements it and
// binds it with the other parts (app/events/EventsContract.h).

#include <optional>
#include <string>

#include "platform/Contract.h"

namespace kh::ports {

struct EventBanners : Contract<EventBanners> {
    static constexpr const char* kContractName = "Events";

    // The double rewards of the pirate, transport-line and oil-field
    // modes, and of the arena (the combat-mode hub's corner ribbons).
    virtual bool GetIfAnnualDoubleOpen() { return unbound("GetIfAnnualDoubleOpen", false); }
    virtual bool GetIfAnnualDoubleOneOpen() { return unbound("GetIfAnnualDoubleOneOpen", false); }
    // The reward double's banner on the campaign map: whether the player is
    // below its level, and its small title image.
    virtual bool rewardDoubleIsLimitLv() { return unbound("rewardDoubleIsLimitLv", true); }
    virtual std::string rewardDoubleSmallTitle() { return unbound<std::string>("rewardDoubleSmallTitle", {}); }
    // The seven-day recharge state of a registration day (its entry of
    // `everydaystate`); none before the data came or beyond the list.
    virtual std::optional<int> likeRechargeDayState(int day) {
        return unbound<std::optional<int>>("likeRechargeDayState", std::nullopt, day);
    }
};

}  // namespace kh::ports
