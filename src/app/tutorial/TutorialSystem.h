#pragma once
// The guided tutorial's dispatcher: resumes the main sequence from the stored
// guide step on each entry to the home port (`init`), turns the step counter
// or the active level branch's position into a step function (`RunStep`),
// answers whether the tutorial runs (`isRun`), keeps the one current overlay,
// and watches each checkpoint until its DseGuideStep arrives.
//
// The state itself lives in TutorialManager (app/base), which some callers
// read directly; other features reach this module through ports::Tutorial
// (TutorialContract).
//
// The watchdog: a checkpoint whose DseGuideStep has not come after 5 ticks
// sends the checkpoint's guide step again (a plain DceGuideStep: repeating
// the action could spend twice), then waits twice as long before the next
// try; the alert and the restart come only after kMaxTries tries have all
// gone unanswered.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/base/TutorialManager.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

class TutorialOverlay;

namespace tutorial_system {
// The two atlases of the overlay's images.
void addTutorialResources();
}  // namespace tutorial_system

class TutorialSystem : public Module<TutorialSystem> {
public:
    // Where a step's overlay goes: the top panel's layout root or the
    // current screen's container.
    enum class Where { TopPanel, CurrentScreen };

    static constexpr int kFirstWait = 5;  // ticks before the first resend
    static constexpr int kMaxTries = 3;   // sends of a checkpoint's step before the alert

    TutorialSystem();
    ~TutorialSystem();

    void init();
    void RunStep();
    bool isRun() const;
    // A battle began: from a fight button the tutorial pointed at, into the
    // empty step that waits for the battle's end.
    void battleStarted();
    // A battle's result screen opened: over the empty steps of a campaign
    // battle on to the result screen's way back.
    void battleOver();
    // The arena panel stands with its list still (see the port).
    void arenaShown();
    // The campaign map shows an area (see the port).
    void campaignAreaShown();
    // A campaign's stage panel has opened (see the port).
    void stagesShown();
    // A goal of the limited war was claimed (see the port).
    void limitWarClaimed();
    void tick();
    void setFirst(bool on);
    void setBranch(int code);
    void setSpe_flag(bool on);
    void setPauseStep(int value);

    // The current overlay.
    void RemovePanel();
    void CleanPanel();
    TutorialOverlay* current() const;
    // Makes an overlay the current one and attaches it; false (and the
    // overlay dropped) when there is no such parent.
    bool attach(const std::shared_ptr<TutorialOverlay>& overlay, Where where);

    // The watchdog: a checkpoint of `step` went out.
    void checkpointSent(int step);
    int tries() const { return tries_; }
    bool alerted() const { return alerted_; }

    // The step function that a counter value calls ("" for none).
    static std::string mainStepName(int counter);
    // The step function of a branch position ("" past the end of its row).
    static std::string branchStepName(int branch, int position, bool speFlag, bool lvl25Spe);

    // The function that runs a named step: TutorialSteps registers its own,
    // tests may add theirs.
    std::map<std::string, std::function<void()>> steps;
    void runNamed(const std::string& name);

    // The step functions run so far, in order (a short history for the log
    // and the tests).
    std::vector<std::string> shown;

    TutorialManager& state() const { return TutorialManager::instance(); }

private:
    std::weak_ptr<TutorialOverlay> overlay_;
    int pendingStep_ = 0;
    int tries_ = 0;
    int wait_ = kFirstWait;
    bool alerted_ = false;
};

}  // namespace kh
