#pragma once
// What the guided tutorial and the first-start demo offer other features and
// the layers below: the places they open (ports/Places.h), the step done
// that moves the tutorial on, what they tell, and the questions they answer (one
// contract, bound by the tutorial: TutorialContract, app/tutorial). The step
// counter, the branch and the pause themselves are TutorialManager's fields
// (app/base), read and set directly.

#include <functional>

#include "app/ports/Places.h"
#include "app/shell/managers/EventManager.h"
#include "platform/Contract.h"

namespace kh::ports {

// ---- the places the tutorial opens ----

// The camp and role choice of a new commander.
struct CampChoice {
    static constexpr const char* kPlace = "CampChoice";
};

// A narrator's line of the demo's battle (1 to 3).
struct NarratorLine {
    static constexpr const char* kPlace = "NarratorLine";
    int line = 1;
};

// The paged dialogue from a page; `done` runs when it closes.
struct NarratorChat {
    static constexpr const char* kPlace = "NarratorChat";
    int page = 0;
    std::function<void()> done = nullptr;
};

// ---- what the guided tutorial moves on from ----

// The tutorial's own event, which many features tell (so it is defined here).
// The player has done what the guided step waits for (used the control it
// points at, or its screen or reply has come): the tutorial moves on to the
// next step of the main sequence or of the active level branch.
struct GuidedStepDone {
    static constexpr const char* kName = "GuidedStepDone";
};

// ---- the changes the tutorial and the demo tell ----

// The first-start demo's virtual battle is about to start (the main tick's loops start with it).
struct DemoBattleStarting {
    static constexpr const char* kName = "DemoBattleStarting";
};
// The first-start demo is entering its first stage, of this campaign.
struct DemoStageEntering {
    static constexpr const char* kName = "DemoStageEntering";
    int campaign = 0;
};
// The player's role was found complete (camp and portrait chosen).
struct RoleFoundComplete {
    static constexpr const char* kName = "RoleFoundComplete";
};
// The guided tutorial has reached its closing dialogue.
struct TutorialFinished {
    static constexpr const char* kName = "TutorialFinished";
};

// ---- the questions the tutorial answers ----

struct Tutorial : Contract<Tutorial> {
    static constexpr const char* kContractName = "Tutorial";

    // Whether the tutorial runs (the main sequence short of its rest, a level
    // branch, or the step-80 sequence).
    virtual bool isRun() { return unbound("isRun", false); }
    // Whether the first-start demo runs.
    virtual bool RUNNING() { return unbound("RUNNING", false); }
};

}  // namespace kh::ports

namespace kh {

// A screen whose control the guided tutorial pointed at moves it on to its
// next step once the player has used it; nothing while the tutorial is off.
inline void nextTutorialStep() {
    if (ports::Tutorial::get().isRun()) dispatchGameEvent(ports::GuidedStepDone{});
}

}  // namespace kh
