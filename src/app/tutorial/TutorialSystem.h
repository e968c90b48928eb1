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
// shows the login-failure alert once, whose OK restarts the game (the
// tutorial resumes from the stored guide step); the step's overlay goes at
// once, so that the alert takes the touches.
//
// A step whose control is not on screen yet waits for it: the counter (or
// the branch's position) is kept, and the step is tried again on the next
// call and on each tick, so a call from a screen the step does not stand on
// passes nothing over. A branch's step on the home port waits until no
// screen covers the port.
//
// A level branch never rests on a position that shows nothing: the call that
// reaches an empty position runs on to the next one, and a position past the
// end of its row ends the branch. A branch's return-to-home control is
// passed over when it is not on screen (the player is already home). When the player is back on the bare home port while a
// screen's step still waits, the player has left the feature and the branch
// ends. A step whose control's own screen does not move the tutorial moves
// it on itself once the control has been used and the game has settled.

#include <functional>
#include <map>
#include <memory>
#include <set>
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

    static constexpr int kAlertAt = 5;       // ticks without an answer before the alert
    static constexpr int kLeftFeature = 3;   // ticks on the bare home port before a waiting branch ends

    TutorialSystem();
    ~TutorialSystem();

    void init();
    void RunStep();
    // The next step, while the tutorial runs: what a fact of the screens the
    // steps point at (a control used, a screen standing) moves it on by.
    void stepWhileRun() {
        if (isRun()) RunStep();
    }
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
    bool alerted() const { return alerted_; }

    // A step's control is not on screen: the step waits for it (its counter
    // or position is kept, and the next call or tick runs it again).
    void waitFor(const std::string& step);
    // The waiting step ("" when none) and whether `step` runs as its retry.
    const std::string& waiting() const { return waiting_; }
    bool retrying(const std::string& step) const { return !step.empty() && step == retried_; }
    // The highlighted control of a branch step was used: once the game has
    // settled and nothing else moved the branch, it moves on.
    void controlUsed();
    // The branch is over, whatever its position.
    void endBranch();
    // The home port shows with no screen over it.
    static bool bareHomePort();

    // Steps that show nothing and do nothing (a branch runs on through them).
    std::set<std::string> emptySteps;

    // The step function that a counter value calls ("" for none).
    static std::string mainStepName(int counter);
    // The step function of a branch position ("" past the end of its row).
    static std::string branchStepName(int branch, int position, bool speFlag, bool lvl25Spe);

    // The function that runs a named step: TutorialSteps registers its own,
    // tests may add theirs.
    std::map<std::string, std::function<void()>> steps;
    void runNamed(const std::string& name);
    // The closing dialogue has shown: the tutorial is over for the channel SDK.
    static void reportFinished();

    // The step functions run so far, in order (a short history for the log
    // and the tests).
    std::vector<std::string> shown;

    TutorialManager& state() const { return TutorialManager::instance(); }

private:
    void runBranch();
    void checkUse(std::size_t shownAt, int frames);

    std::weak_ptr<TutorialOverlay> overlay_;
    bool alerted_ = false;
    std::string waiting_;
    std::string retried_;  // the step that waited, while the call that retries it runs
    int bareTicks_ = 0;
};

}  // namespace kh
