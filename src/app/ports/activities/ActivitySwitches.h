#pragma once
// The activity switches other features read for their own buttons and entries
// (each an activity's flag from the server's switch lists). A part of the
// activities' contract (its parts share the name "Activities",
// ports/README.md); the activities' contract object implements it and binds it
// with the other parts (app/activities/ActivityContract.h).

#include "platform/Contract.h"

namespace kh::ports {

struct ActivitySwitches : Contract<ActivitySwitches> {
    static constexpr const char* kContractName = "Activities";

    // Whether activity 35 is switched on (the shop button's dot reads it).
    virtual bool getSopzkIsOpenFlag() { return unbound("getSopzkIsOpenFlag", false); }
    // Whether the follow award (activity 51) is switched on (the home port's follow button reads it).
    virtual bool getGuanzhuIsOpenFlag() { return unbound("getGuanzhuIsOpenFlag", false); }
    // The daily spend's entry: whether it is switched on, and its red dot.
    virtual bool getTTXFIsOpenFlag() { return unbound("getTTXFIsOpenFlag", false); }
    // The guild war's feature switch (its activity flag, never on the bar).
    virtual bool getGuildBattleIsOpenFlag() { return unbound("getGuildBattleIsOpenFlag", false); }
    // Whether the reward double's switch (activity 40) is on.
    virtual bool getJiangLiDaFanBeiIsOpenFlag() { return unbound("getJiangLiDaFanBeiIsOpenFlag", false); }
};

}  // namespace kh::ports
