#pragma once
// The activities' calendar as other features read it: an activity's dates, the
// server-open window and the new player's limited war. A part of the
// activities' contract (its parts share the name "Activities",
// ports/README.md); the activities' contract object implements it and binds it
// with the other parts (app/activities/ActivityContract.h).

#include <optional>
#include <string>

#include "platform/Contract.h"

namespace kh::ports {

struct ActivityCalendar : Contract<ActivityCalendar> {
    static constexpr const char* kContractName = "Activities";

    // An activity's date range on the server's calendar; none while the
    // switch lists hold no row for it.
    virtual std::optional<std::string> getActivityDateString(int id) {
        return unbound<std::optional<std::string>>("getActivityDateString", std::nullopt, id);
    }
    // Whether the server-open window (the opening gifts) still runs.
    virtual bool getStartTime() { return unbound("getStartTime", false); }
    // Whether the new player's limited war is still open for this player.
    virtual bool getLimitWarFlag() { return unbound("getLimitWarFlag", false); }
};

}  // namespace kh::ports
