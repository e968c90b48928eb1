#pragma once
// What the guided tutorial and the first-start demo offer other features and
// the layers below: the places they open (ports/Places.h), what they hear
// (the happenings the tutorial moves on from, and the actions it guides,
// which it sends with their step), and the questions they answer (one
// contract, bound by the tutorial: TutorialContract, app/tutorial). The step
// counter, the branch and the pause themselves are TutorialManager's fields
// (app/base), read and set directly.

#include <functional>
#include <string>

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

// The player has done what the guided step waits for (used the control it
// points at, or its screen or reply has come): the tutorial moves on to the
// next step of the main sequence or of the active level branch.
struct GuidedStepDone {
    static constexpr const char* kName = "GuidedStepDone";
};

// The way back at the end of a guided phase was taken (its screens closed):
// the tutorial resumes from the stored step, as on each entry to the home port.
struct GuidedPhaseLeft {
    static constexpr const char* kName = "GuidedPhaseLeft";
};

// The arena panel stands with its list still.
struct ArenaShown {
    static constexpr const char* kName = "ArenaShown";
};

// The arena panel was closed while the tutorial ran.
struct ArenaLeft {
    static constexpr const char* kName = "ArenaLeft";
};

// The campaign map shows an area (however often the map redraws).
struct CampaignAreaShown {
    static constexpr const char* kName = "CampaignAreaShown";
};

// The player left the campaign map for the home port.
struct CampaignMapLeft {
    static constexpr const char* kName = "CampaignMapLeft";
};

// A campaign's stage panel has opened (not when a battle's return opens it again).
struct CampaignStagesShown {
    static constexpr const char* kName = "CampaignStagesShown";
};

// A goal of the limited war was claimed.
struct LimitWarGoalClaimed {
    static constexpr const char* kName = "LimitWarGoalClaimed";
};

// A new commander's first login data came: no video of the start plays yet.
struct NewCommanderArrived {
    static constexpr const char* kName = "NewCommanderArrived";
};

// ---- the actions the tutorial guides: each is sent with its guide step ----

// The shop's scouting draw (kind, mode, ten draws).
struct ScoutDrawGuided {
    static constexpr const char* kName = "ScoutDrawGuided";
    int id = 0, mode = 0;
    bool ten = false;
    int step = 0;
};
struct ShipBuildGuided {
    static constexpr const char* kName = "ShipBuildGuided";
    int id = 0;
    std::string name;
    int step = 0;
};
struct LineUpGuided {
    static constexpr const char* kName = "LineUpGuided";
    std::string ship;
    int pos = 0, step = 0;
};
// A campaign battle's start (battle type, stage, rank).
struct StageFightGuided {
    static constexpr const char* kName = "StageFightGuided";
    int type = 0, stage = 0, rank = 0, step = 0;
};
struct ShipUpgradeGuided {
    static constexpr const char* kName = "ShipUpgradeGuided";
    std::string ship;
    bool all = false;
    int step = 0;
};
struct PartEquipGuided {
    static constexpr const char* kName = "PartEquipGuided";
    std::string part;
    int pos = 0, step = 0;
};
struct SkillUpgradeGuided {
    static constexpr const char* kName = "SkillUpgradeGuided";
    std::string ship;
    int skill = 0;
    bool restore = false;
    int step = 0;
};
struct PartTransformGuided {
    static constexpr const char* kName = "PartTransformGuided";
    std::string part;
    bool all = false;
    int step = 0;
};
// The arena's fight (battle type, opponent, its rank, the player's rank).
struct ArenaFightGuided {
    static constexpr const char* kName = "ArenaFightGuided";
    int type = 0;
    std::string target;
    int rank = 0, selfRank = 0, step = 0;
};
struct ShipTrainGuided {
    static constexpr const char* kName = "ShipTrainGuided";
    std::string ship;
    int type = 0, step = 0;
};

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
    virtual bool isRun() {
        unbound("isRun");
        return false;
    }
    // Whether the first-start demo runs.
    virtual bool RUNNING() {
        unbound("RUNNING");
        return false;
    }
};

}  // namespace kh::ports

namespace kh {

// A screen whose control the guided tutorial pointed at moves it on to its
// next step once the player has used it; nothing while the tutorial is off.
inline void nextTutorialStep() {
    if (ports::Tutorial::get().isRun()) dispatchGameEvent(ports::GuidedStepDone{});
}

}  // namespace kh
