#pragma once
// The tutorial manager, as far as the start-up needs it: loading it builds a
// message registry of its own (so the registry and the whole message set come
// up at its place in the module order). It keeps its ProtocolMgr, not that
// first registry: the login builds the connection's registry in its place, and
// the first one, which never receives handlers, is then let go. The guided
// tutorial itself comes with the tutorial's own module.
//
// Header only: it sits above the shell layer (it needs the registry), so only
// the application, which links the registry, includes it.

#include <memory>

#include "app/protocol/ProtocolMgr.h"
#include "platform/ModuleSet.h"

namespace kh {

class TutorialManager : public Module<TutorialManager> {
public:
    // Needs a live ProtocolSlot.
    TutorialManager() = default;

    // The registry the tutorial's ProtocolMgr reaches: the latest built (the
    // connection's, once the login made it).
    std::shared_ptr<PkgMap> registry() const { return mgr_.GetPkgMap(); }

private:
    ProtocolMgr mgr_;

public:
    bool first = false;  // true while the first-start demo runs
    bool isSocket = false;
    int ticks = 0;

    // The guided tutorial's state, which the tutorial's own modules drive
    // (app/tutorial/TutorialSystem.h) and a few callers read directly.
    static constexpr int TutorialSteps = 150;  // the stored guide step of a finished tutorial
    bool model = true;                          // the main sequence is active
    int step = 0;                               // the main step shown last
    bool pause = false;
    int branch_type = 0;                        // active level branch, 0 for none
    int branch_index = 0;
    bool Spe_flag = false;
    bool lvl25_spe = false;
    int Tutorial_middle_pause_step = 0;         // sub-step counter of the step-80 sequence
};

}  // namespace kh
