#pragma once
// What other features ask of the activity hub: whether its general window is
// open, and the Valentine's score it keeps. A part of the activities' contract
// (its parts share the name "Activities", ports/README.md); the activities'
// contract object implements it and binds it with the other parts
// (app/activities/ActivityContract.h).

#include "platform/Contract.h"

namespace kh::ports {

struct ActivityHubState : Contract<ActivityHubState> {
    static constexpr const char* kContractName = "Activities";

    // Whether the general activity window is open.
    virtual bool isopen() { return unbound("isopen", false); }
    // The current Valentine's score (a gift's reply replaces it).
    virtual int getValentinesCurScore() { return unbound("getValentinesCurScore", 0); }
};

}  // namespace kh::ports
