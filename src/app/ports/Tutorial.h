#pragma once
// The questions the guided tutorial and the first-start demo answer other
// features and the layers below (one contract, bound by the tutorial:
// TutorialContract, app/tutorial). What they tell has a header each in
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
