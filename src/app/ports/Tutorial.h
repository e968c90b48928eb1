#pragma once
// The questions the guided tutorial and the first-start demo answer other
// features and the layers below (one contract, bound by the tutorial:
// TutorialContract, app/tutorial), and the step done that moves the tutorial
// on. The places they open and what they tell have a header each in
// ports/tutorial/. The step
// counter, the branch and the pause themselves are TutorialManager's fields
// (app/base), read and set directly.

#include <functional>

#include "app/shell/managers/EventManager.h"
#include "platform/Contract.h"

namespace kh::ports {

// ---- the questions the tutorial answers ----

struct Tutorial : Contract<Tutorial> {
    static constexpr const char* kContractName = "Tutorial";

    // Whether the tutorial runs (the main sequence short of its rest, a level
    // branch, or the step-80 sequence).
    virtual bool isRun() { return unbound("isRun", false); }
};

}  // namespace kh::ports

namespace kh {

// A screen whose control the guided tutorial pointed at moves it on to its
// next step once the player has used it; nothing while the tutorial is off.
void nextTutorialStep();

}  // namespace kh
