#pragma once
// The power contest of a new server: players are ranked by fleet power and
// claim a reward for each power grade reached. The controller asks for the
// claimed grades and the ranking together and opens its screen once both
// have arrived; it keeps the set of claimed grades and marks a grade claimed
// when its claim succeeds.

#include <optional>
#include <set>

#include "arena.pb.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityPowerContestSystem : public Module<ActivityPowerContestSystem> {
public:
    static constexpr int kEntry = 69;
    static constexpr int kRankType = 16;

    // The catalogue's opener: the claimed grades, then the ranking.
    void SendOpenPanelRequest();
    void getRewardRequest(int grade);
    // Every power-race reply.
    void setRewardList(const msg::DsePowerRaceOp& pkg);
    // A rank-list reply of type 16.
    void OpenPanel(const msg::DseRankList& rank);
    bool getPanelIsOpen() const { return ifOpenPanel_; }
    void setPanelOpen(bool open) { ifOpenPanel_ = open; }
    bool CheckIfAlreadyGetReward(int grade) const { return claimed_ && claimed_->contains(grade); }
    void AddPower(int grade);
    // Whether the contest is listed now (the login completion asks).
    bool IfActivityPowerContestOpen() const;

    bool ifGetRewardList() const { return ifGetRewardList_; }
    // The held claimed-grades reply: a copy, so a later claim reply does not
    // change what the race screen shows.
    const msg::DsePowerRaceOp* rewardPkg() const { return rewardPkg_ ? &*rewardPkg_ : nullptr; }
    std::optional<int> lastGetRewardPower() const { return lastGetRewardPower_; }
    bool contestOpen = false;  // the last answer of IfActivityPowerContestOpen

private:
    bool ifOpenPanel_ = false;
    bool ifGetRewardList_ = false;
    std::optional<msg::DsePowerRaceOp> rewardPkg_;
    std::optional<std::set<int>> claimed_;
    std::optional<int> lastGetRewardPower_;
};

}  // namespace kh
