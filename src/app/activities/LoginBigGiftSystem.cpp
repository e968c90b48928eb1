/*
 * Runs the login gift calendar from request to answer. Opening arms a one-shot flag and asks for
 * the day states, which setDayData stores; loginDays then joins them with the gift table into
 * display rows. A claim remembers its day until loginWindWords consumes it, because the answer
 * handed over there carries only a result code.
 */
#include "app/activities/screens/WelfareScreens.h"
#include "app/activities/LoginBigGiftSystem.h"

#include <algorithm>

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ProgressRewardTables.h"
#include "app/tables/TableEngine.h"

namespace kh {

namespace {

SocketSender* loginGiftSender() { return SocketSender::find(); }

}  // namespace

void LoginBigGiftSystem::openLoginBigGift() {
    loginOpen_.set();
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    if (auto* s = loginGiftSender()) s->DceLoginBigGiftData();
}

void LoginBigGiftSystem::setDayData(const msg::DseLoginBigGiftData& pkg) {
    receiveList_.assign(pkg.receivelist().begin(), pkg.receivelist().end());
}

void LoginBigGiftSystem::claimLoginDay(int day) {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    claimedDay_ = day;
    // Days count from 1 here but from 0 in the request, so day 1 is sent as 0.
    if (auto* s = loginGiftSender()) s->DceLoginBigGift(day - 1);
}

void LoginBigGiftSystem::loginWindWords(std::optional<int> res) {
    const auto day = claimedDay_;
    // Cleared before any return, so a refused claim cannot leave its day behind for a later
    // answer.
    claimedDay_.reset();
    if (!res) {
        reply::toast("panel_loginbiggift_comment_2");
        return;
    }
    if (*res != 0) {
        reply::toastCode("panel_loginbiggift_comment_", *res);
        return;
    }
    if (!day) return;  // a success nobody asked for has no day to show
    const auto row = LoginBigGiftDataLib::getItemByDayNum(*day);
    ActivityShowPanel::open(102, row ? row->giftId : 0, 1);
}

std::vector<LoginBigGiftSystem::LoginDay> LoginBigGiftSystem::loginDays() const {
    std::vector<LoginDay> out;
    for (int day = 1;; ++day) {
        const auto row = LoginBigGiftDataLib::getItemByDayNum(day);
        if (!row) break;
        LoginDay d;
        d.day = day;
        d.giftId = row->giftId;
        // The table sets the calendar's length; days beyond the server's list show state 0.
        d.state = day <= static_cast<int>(receiveList_.size()) ? receiveList_[static_cast<std::size_t>(day - 1)] : 0;
        d.title = reply::text("panel_loginbiggift_login_day", {static_cast<long long>(day)});
        out.push_back(d);
    }
    return out;
}

int LoginBigGiftSystem::loginScrollIndex() const {
    const auto days = loginDays();
    if (days.empty()) return 0;
    // Limits the search to days the server reported, since the filled-in 0 of the others would
    // match the second loop.
    const int listed = std::min(static_cast<int>(days.size()), static_cast<int>(receiveList_.size()));
    for (int i = 0; i < listed; ++i)
        if (days[static_cast<std::size_t>(i)].state == 3) return i;
    // State 3 wins over an earlier 0: states 0, 3 give index 1, while 1, 0 give 1 through this
    // loop and 1, 1 fall to the last row.
    for (int i = 0; i < listed; ++i)
        if (days[static_cast<std::size_t>(i)].state == 0) return i;
    return static_cast<int>(days.size()) - 1;
}

}  // namespace kh
