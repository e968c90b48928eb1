#pragma once
// The operations of the guided tutorial and the first-start demo that other
// features and the layers below call: one contract, bound by the tutorial
// (TutorialContract, app/tutorial). The step counter, the branch and the
// pause themselves are TutorialManager's fields (app/base), read and set
// directly.

#include <functional>
#include <string>

#include "platform/Contract.h"

namespace kh::ports {

// The first-start demo's virtual battle is about to start (the main tick's loops start with it).
struct DemoBattleStarting {
    static constexpr const char* kName = "DemoBattleStarting";
};
// The player's role was found complete (camp and portrait chosen).
struct RoleFoundComplete {
    static constexpr const char* kName = "RoleFoundComplete";
};
// The guided tutorial has reached its closing dialogue.
struct TutorialFinished {
    static constexpr const char* kName = "TutorialFinished";
};

struct Tutorial : Contract<Tutorial> {
    static constexpr const char* kContractName = "Tutorial";

    // ---- the guided tutorial ----
    // Whether the tutorial runs (the main sequence short of its rest, a level
    // branch, or the step-80 sequence).
    virtual bool isRun() {
        unbound("isRun");
        return false;
    }
    // The next step of the main sequence or of the active level branch.
    virtual void RunStep() { unbound("RunStep"); }
    // A battle has begun / its result screen has opened: the tutorial
    // moves on from the fight button it pointed at, and on to the result
    // screen's way back.
    virtual void battleStarted() { unbound("battleStarted"); }
    virtual void battleOver() { unbound("battleOver"); }
    // The home port is back on top: the tutorial resumes from the stored
    // step, as on each entry to the home port.
    virtual void init() { unbound("init"); }
    // Drops the current overlay.
    virtual void CleanPanel() { unbound("CleanPanel"); }
    // The arena panel stands with its list still: the tutorial moves on
    // to the fight button, or after the arena's fight to its close button.
    virtual void arenaShown() { unbound("arenaShown"); }
    // The campaign map shows an area: the tutorial moves on from the
    // control that led to the map, once however often the map redraws.
    virtual void campaignAreaShown() { unbound("campaignAreaShown"); }
    // A campaign's stage panel has opened: the tutorial moves on from the
    // campaign's icon to the fight button (not when a battle's return
    // opens the panel again).
    virtual void stagesShown() { unbound("stagesShown"); }
    // A goal of the limited war was claimed: on the last round's limited-war
    // road the tutorial moves on from the goal it pointed at.
    virtual void limitWarClaimed() { unbound("limitWarClaimed"); }
    // The two atlases of the overlay's images.
    virtual void addTutorialResources() { unbound("addTutorialResources"); }

    // ---- checkpoints: the step sent together with the action it guides ----
    // The first tutorial checkpoint: guide step 15 sent together with the
    // battle start of a campaign stage (stage, battle type, rank). Without
    // the checkpoints the stage starts as a plain campaign battle.
    virtual void SetGuideStep15(const std::string& stage, int type, int rank) {
        (void)stage, (void)type, (void)rank;
        unbound("SetGuideStep15");
    }
    // The shop's single scouting draw (kind, mode, ten draws) with its step.
    virtual void SetGuideStep19(int id, int mode, bool tencount, int step) {
        (void)id, (void)mode, (void)tencount, (void)step;
        unbound("SetGuideStep19");
    }
    virtual void SetGuideStep23(int id, const std::string& name, int step) {
        (void)id, (void)name, (void)step;
        unbound("SetGuideStep23");
    }
    virtual void SetGuideStep27(const std::string& id, int pos, int step) {
        (void)id, (void)pos, (void)step;
        unbound("SetGuideStep27");
    }
    // A campaign battle's start (battle type, stage, rank) with its step.
    virtual void SetGuideStep34_48_64_78(int type, int target, int rank, int step) {
        (void)type, (void)target, (void)rank, (void)step;
        unbound("SetGuideStep34_48_64_78");
    }
    virtual void SetGuideStep41(const std::string& id, bool all, int step) {
        (void)id, (void)all, (void)step;
        unbound("SetGuideStep41");
    }
    virtual void SetGuideStep58(const std::string& id, int pos, int step) {
        (void)id, (void)pos, (void)step;
        unbound("SetGuideStep58");
    }
    virtual void SetGuideStep65_66_71(const std::string& ship, int skill, bool restore, int step) {
        (void)ship, (void)skill, (void)restore, (void)step;
        unbound("SetGuideStep65_66_71");
    }
    virtual void SetGuideStep82(const std::string& id, bool all, int step) {
        (void)id, (void)all, (void)step;
        unbound("SetGuideStep82");
    }
    // The arena's fight sent as the arena checkpoint: the battle start
    // (battle type, opponent, its rank, the player's rank) with the step.
    virtual void SetGuideStep93(int type, const std::string& target, int rank, int selfRank, int step) {
        (void)type, (void)target, (void)rank, (void)selfRank, (void)step;
        unbound("SetGuideStep93");
    }
    virtual void SetGuideStep150(const std::string& id, int type, int step) {
        (void)id, (void)type, (void)step;
        unbound("SetGuideStep150");
    }
    // An analytics mark of a step: its key and its event text.
    virtual void WebMark(const std::string& key, const std::string& event) {
        (void)key, (void)event;
        unbound("WebMark");
    }

    // ---- the first-start demo ----
    // Whether the first-start demo runs.
    virtual bool RUNNING() {
        unbound("RUNNING");
        return false;
    }
    // The narrator's lines of the demo's battle.
    virtual void showGirlWords1() { unbound("showGirlWords1"); }
    virtual void showGirlWords2() { unbound("showGirlWords2"); }
    virtual void showGirlWords3() { unbound("showGirlWords3"); }
    // The paged dialogue from a page; the callback runs when it closes.
    virtual void showVirtualChat(int index, std::function<void()> done) {
        (void)index, (void)done;
        unbound("showVirtualChat");
    }
    // The first login data of a new commander: no video of the start is playing.
    virtual void resetVideoFlags() { unbound("resetVideoFlags"); }
    // The camp and role choice of a new commander.
    virtual void ChoosePanelOpen() { unbound("ChoosePanelOpen"); }
};

}  // namespace kh::ports

namespace kh {

// A screen whose control the guided tutorial pointed at moves it on to its
// next step once the player has used it; nothing while the tutorial is off.
inline void nextTutorialStep() {
    if (ports::Tutorial::get().isRun()) ports::Tutorial::get().RunStep();
}

}  // namespace kh
