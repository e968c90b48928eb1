#pragma once
// Sweeps of cleared campaign stages: the server fights a normal or elite
// stage once or several times at once and answers with the drops. Here are
// the client's rules: the VIP level's daily sweeps, the stage's attempts,
// the oil, the count offered on the multi-sweep button, the request, the
// result screens and the update of the stage list after a sweep.

#include <string>
#include <utility>

#include "app/base/replies/ReplyConventions.h"
#include "battle.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class BattleSweepSystem : public Module<BattleSweepSystem> {
public:
    static constexpr int SWEEP_TYPE_ONE = 0;
    static constexpr int SWEEP_TYPE_FIVE = 1;
    static constexpr int kNormalMulti = 5;
    static constexpr int kEliteMulti = 3;

    // Armed by the caller just before openPanel, which takes it.
    reply::OneShot BattleSweepSystem_Open;

    // The VIP level's sweeps a day (-1 no limit) and those left today.
    static int vipAllowance();
    static int vipSweepsLeft();
    static int attemptsLeft(int stageId);
    static int eliteAttemptsLeft(int eliteId);

    void openPanel(int stageId, int campaignId, bool back = false);
    void checkCount(int stageId, int campaignId);
    void checkCountSpec(int eliteId);
    bool sweepCheck(int stageId, int count = 0) const;
    bool SpesweepCheck(int eliteId, int count = 0) const;
    // (button label, count) of a sweep type.
    std::pair<std::string, int> getSweepCount(int stageId, int type) const;
    std::pair<std::string, int> getSpeSweepCount(int eliteId, int type) const;
    void sendNormalSweepBattle(int stageId, int sweep);
    void sendSpeSweepBattle(int eliteId, int sweep);
    void openSweepResultPanel(const msg::DseBattleStartBySweep& sweep);
    void openSweepSpeResultPanel(const msg::DseBattleStartBySweep& sweep);
    void getRealBattleCount(int count) { realCount_ = count; }
    int getRRRRRealBattleCount() const { return realCount_; }
    void RefreshItem();
    // The battles of the last sweep result (the result screens read them).
    const msg::DseBattleStartBySweep& lastSweep() const { return lastSweep_; }

private:
    bool checks(int allowanceLeft, int attempts, int cost, int count) const;
    std::pair<std::string, int> countFor(int attempts, int most, int type) const;

    int stageId_ = 0, campaignId_ = 0, eliteId_ = 0, realCount_ = 0, pirateIndex_ = 0;
    bool back_ = false;
    msg::DseBattleStartBySweep lastSweep_;
};

}  // namespace kh
