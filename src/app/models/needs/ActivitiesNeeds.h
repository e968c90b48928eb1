#pragma once
// What the models ask of the activities: the welfare window redrawn when a
// count it shows changed (the senior blueprints, a trainee pack bought), the
// invitation window's VIP view, the share code after the level-6 rise and the
// hub's refresh code. The activities implement it (ActivitiesModelNeeds) and
// bind it where the activity hub is added; until then each call does its
// least behaviour (see platform/Contract.h): nothing, no invitation window.

#include "platform/Contract.h"

namespace kh::modelneeds {

struct Activities : Contract<Activities> {
    static constexpr const char* kContractName = "ModelNeeds.Activities";

    // ---- the welfare window ----
    // Whether the window shows a view that depends on the VIP level.
    virtual bool getYQPanel() {
        unbound("getYQPanel");
        return false;
    }
    // The senior blueprint count changed.
    virtual void setSRPieceNum() { unbound("setSRPieceNum"); }
    // Trainee pack `id` is in state `n` (1 bought, 2 claimed).
    virtual void TraineeSetData(int /*id*/, int /*n*/) { unbound("TraineeSetData"); }

    // ---- the activity hub ----
    // Asks the web service for the player's share code.
    virtual void getShereCDKey() { unbound("getShereCDKey"); }
    // What the next activity list reply refreshes.
    virtual void setRefreshFlag(int /*code*/) { unbound("setRefreshFlag"); }
};

}  // namespace kh::modelneeds
