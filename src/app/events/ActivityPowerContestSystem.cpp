/*
 * Opening takes two replies: the claimed grades are stored first, and the ranking reply then opens
 * the screen. Claims go out one grade at a time, and the remembered grade is added to the claimed
 * set when the server confirms it.
 */
#include "app/events/ActivityPowerContestSystem.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GoodsEventKit.h"
#include "app/events/screens/GoodsScreens.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh {

void ActivityPowerContestSystem::SendOpenPanelRequest() {
    ifOpenPanel_ = true;
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_Show();
    auto* s = goodsevent::sender();
    if (!s) return;
    s->RequestPowerContestData(0, 0);
    s->GetRankList(kRankType, 0, true);
}

void ActivityPowerContestSystem::getRewardRequest(int grade) {
    lastGetRewardPower_ = grade;
    if (auto* s = goodsevent::sender()) s->RequestPowerContestData(1, grade);
}

void ActivityPowerContestSystem::setRewardList(const msg::DsePowerRaceOp& pkg) {
    if (pkg.op_type() == 0) {
        if (pkg.res() != 0) return;
        if (!rewardPkg_) rewardPkg_.emplace();
        rewardPkg_->CopyFrom(pkg);
        ifGetRewardList_ = true;
        return;
    }
    if (pkg.op_type() != 1) return;
    // Taken out and cleared before the result is checked, so a refused claim leaves no grade
    // behind for a later reply to mark.
    const auto grade = lastGetRewardPower_;
    lastGetRewardPower_.reset();
    if (pkg.res() != 0) return;
    reply::toast("panel_activity_power_contest_reward_suc");
    if (grade) AddPower(*grade);
    ActivityPowerContestPanel::refreshPage();
}

void ActivityPowerContestSystem::OpenPanel(const msg::DseRankList& rank) {
    // A ranking reply opens nothing unless an opening was requested and the grades are already
    // held.
    if (!ifOpenPanel_ || !ifGetRewardList_ || !rewardPkg_) return;
    claimed_.emplace(rewardPkg_->got_grades().begin(), rewardPkg_->got_grades().end());
    ActivityPowerContestPanel::open(rank, *rewardPkg_);
    // Uses up the list flag, so the next opening needs a fresh grades reply.
    ifGetRewardList_ = false;
}

void ActivityPowerContestSystem::AddPower(int grade) {
    // Creates the set if no screen has filled it yet; adding a grade twice has no effect.
    if (!claimed_) claimed_.emplace();
    claimed_->insert(grade);
}

bool ActivityPowerContestSystem::IfActivityPowerContestOpen() const { return goodsevent::isOnline(kEntry); }

}  // namespace kh
