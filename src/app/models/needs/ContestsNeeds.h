#pragma once
// What the models ask of the contests: the all-game ranking board, redrawn
// with the first page of a new guild list while it is open. The contests
// implement it (ContestsModelNeeds) and bind it where the arena is added;
// until then each call does its least behaviour (see platform/Contract.h):
// the board reads as closed.

#include "platform/Contract.h"

namespace kh::modelneeds {

struct Contests : Contract<Contests> {
    static constexpr const char* kContractName = "ModelNeeds.Contests";

    virtual bool getPanelIsOpen() {
        unbound("getPanelIsOpen");
        return false;
    }
    // Redraws the board's guild list.
    virtual void openRankList2() { unbound("openRankList2"); }
};

}  // namespace kh::modelneeds
