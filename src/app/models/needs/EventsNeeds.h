#pragma once
// What the models ask of the limited-time events: the Christmas tree and
// treasure screens the Christmas model opens and redraws from its replies.
// The events implement it (EventsModelNeeds) and bind it where the seasonal
// events are added; until then each call does nothing (see
// platform/Contract.h).

#include "platform/Contract.h"

namespace kh::modelneeds {

struct Events : Contract<Events> {
    static constexpr const char* kContractName = "ModelNeeds.Events";

    // ---- the Christmas tree ----
    virtual void openChristmasTree() { unbound("openChristmasTree"); }
    // A new tree state while the screen is open.
    virtual void updateChristmasTree() { unbound("updateChristmasTree"); }
    // The drops of a draw.
    virtual void showChristmasTreeDrops() { unbound("showChristmasTreeDrops"); }
    // The score and the exchanged rewards after an exchange.
    virtual void updateChristmasTreeUI() { unbound("updateChristmasTreeUI"); }

    // ---- the Christmas treasure ----
    virtual void openChristmasTreasure() { unbound("openChristmasTreasure"); }
    virtual void updateChristmasTreasureUI() { unbound("updateChristmasTreasureUI"); }
};

}  // namespace kh::modelneeds
