#pragma once
// The offshore exercise: a stage ladder from level 100, run after run (the
// runs a day come from the VIP level and purchases), fought stage by stage,
// swept where mastered and reset for the next run. The controller mirrors
// the server's counters; every request is one operation code.

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "app/base/replies/ReplyConventions.h"
#include "arena.pb.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class OffshoreExerciseSystem : public Module<OffshoreExerciseSystem> {
public:
    static constexpr int kEnterLevel = 100;
    static constexpr int BATTLE_TYPE_OFFSHORE_EXERCISE = 42;

    int curstage = 0, maxstage = 0, changecnt = 0, resetcount = 0, buyresetcount = 0, IfStart = 0;
    int nowFightingStage = 0;
    reply::Kept<msg::DseRankList> rankData;
    // Whether each data request still unanswered was a silent refresh, in
    // the order sent: the replies come back in that order, and a silent
    // refresh asked twice (two taps on the home port's combat button) stays
    // silent both times.
    std::deque<bool> askData;
    // The next data reply is a silent refresh and opens no screen.
    bool isAskData() const { return !askData.empty() && askData.front(); }
    bool IfDirectEnter = false;  // the screen opens on its exercise page (after a battle)

    std::pair<bool, std::string> OffshoreExerciseCanUse() const;
    // The hub card: the gate, then the data that opens the screen.
    void enter();

    void RequsetData();
    // The silent refresh of the hub's counts (the arena entry's).
    void RequestSilentData();
    void RequesStartExercise();
    void RequestBuyExerciseTimes();
    void ReqeustEnterBattle();
    void RequestSweep();
    void RequestReset();
    void DealData(const msg::DseAlloyTowerOpt& pkg);
    void DealRankPkg(const msg::DseRankList& pkg);
    static void ShowError(int code);
    // After a battle: straight back to the exercise page.
    void EnterExercisePage();
    // Runs left today: bought + the VIP allowance - used (never below 0).
    int runsLeft() const;
};

}  // namespace kh
