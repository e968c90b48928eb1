#include "app/activities/WelfareSystem.h"

#include "app/activities/screens/WelfareScreens.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/library/ProgressRewardTables.h"
#include "app/game/library/TableEngine.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/Activities.h"

namespace kh {

namespace {

SocketSender* welfareSender() { return SocketSender::exists() ? &SocketSender::instance() : nullptr; }

}  // namespace

void WelfareSystem::setActivityShowPanelFlag(bool on, int itemId) {
    showFlag_.set(on);
    showItem_ = on ? itemId : 0;
}

void WelfareSystem::openActivityShowPanel(int activityId) {
    if (!showFlag_.take()) return;
    ports::activities().ActivityRewardScreens.showGift(activityId, showItem_, 1);
    showItem_ = 0;
}

void WelfareSystem::openQMFLPanel() {
    qmflOpen_.set();
    if (auto* s = welfareSender()) s->GeneralWelfareOp(0);
}

void WelfareSystem::showQMFLPanel(const msg::DseGeneralWelfareOp& pkg) {
    welfare_.keep(pkg);
    if (qmflOpen_.take())
        GeneralWelfarePanel::open(*welfare_);
    else
        GeneralWelfarePanel::refresh(*welfare_);
}

void WelfareSystem::openLoginBigGift() {
    loginOpen_.set();
    if (LoadingFrame::exists()) {
        LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
    }
    if (auto* s = welfareSender()) s->DceLoginBigGiftData();
}

void WelfareSystem::setDayData(const msg::DseLoginBigGiftData& pkg) {
    receiveList_.assign(pkg.receivelist().begin(), pkg.receivelist().end());
}

void WelfareSystem::claimLoginDay(int day) {
    if (LoadingFrame::exists()) {
        LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
    }
    claimedDay_ = day;
    if (auto* s = welfareSender()) s->DceLoginBigGift(day - 1);
}

void WelfareSystem::loginWindWords(int res) {
    const auto day = claimedDay_;
    claimedDay_.reset();
    if (res != 0) {
        reply::toastCode("panel_loginbiggift_comment_", res);
        return;
    }
    if (!day) return;  // a success nobody asked for has no day to show
    const auto row = LoginBigGiftDataLib::getItemByDayNum(*day);
    ports::activities().ActivityRewardScreens.showGift(102, row ? row->giftId : 0, 1);
}

std::vector<WelfareSystem::LoginDay> WelfareSystem::loginDays() const {
    std::vector<LoginDay> out;
    for (int day = 1;; ++day) {
        const auto row = LoginBigGiftDataLib::getItemByDayNum(day);
        if (!row) break;
        LoginDay d;
        d.day = day;
        d.giftId = row->giftId;
        d.state = day <= static_cast<int>(receiveList_.size()) ? receiveList_[static_cast<std::size_t>(day - 1)] : 0;
        d.title = reply::text("panel_loginbiggift_login_day", {static_cast<long long>(day)});
        out.push_back(d);
    }
    return out;
}

int WelfareSystem::loginScrollIndex() const {
    const auto days = loginDays();
    if (days.empty()) return 0;
    const int listed = std::min(static_cast<int>(days.size()), static_cast<int>(receiveList_.size()));
    for (int i = 0; i < listed; ++i)
        if (days[static_cast<std::size_t>(i)].state == 3) return i;
    for (int i = 0; i < listed; ++i)
        if (days[static_cast<std::size_t>(i)].state == 0) return i;
    return static_cast<int>(days.size()) - 1;
}

void WelfareSystem::openSuperDH(int kind) {
    superDHOpen_.set();
    if (auto* s = welfareSender()) {
        if (kind == 1)
            s->getSuperCapExchangeData();
        else
            s->getConsumeExchangeData();
    }
}

void WelfareSystem::setDHSuperData(const msg::DseConsumeExchangeData& pkg) {
    exchange_.spyscore = pkg.spyscore();
    exchange_.ids.assign(pkg.spyexchange_ids().begin(), pkg.spyexchange_ids().end());
    exchange_.times.assign(pkg.spyexchange_times().begin(), pkg.spyexchange_times().end());
}

void WelfareSystem::setCapDHSuperData(const msg::DseSuperExchangeInfo& pkg) {
    exchange_ = ExchangeData{};
    exchange_.spyscore = pkg.point();
    for (const auto& item : pkg.items()) {
        exchange_.ids.push_back(item.id());
        exchange_.times.push_back(item.num());
    }
}

void WelfareSystem::openSuperDHPanel(int kind) {
    if (superDHOpen_.take()) ports::activities().ActivityRewardScreens.superDHOpen(kind);
}

void WelfareSystem::openCzddhPanel() {
    czddhOpen_.set();
    if (auto* s = welfareSender()) s->RechargeExchangeOpen();
}

void WelfareSystem::showCzddhPanel(const msg::DseRechargeExchangeOpen& pkg) {
    ownPoint_ = pkg.ownpoint();
    exchangeTimes_.clear();
    for (const auto& u : pkg.exchangeunitinfo()) exchangeTimes_[u.id()] = u.times();
    auto& screens = ports::activities().ActivityRewardScreens;
    if (czddhOpen_.take())
        screens.czddhOpen();
    else
        screens.czddhRefresh(true);
}

void WelfareSystem::openRechargeEvery() {
    rechargeEveryOpen_.set();
    if (auto* s = welfareSender()) s->GetReChargeEveryData();
}

// The text of one reward of a recharge gift: currencies show their name,
// merit its count and name, the rest the name and " X " count (one for the
// kinds that come as a single grant).
std::string rechargeRewardText(int type, int item, int count) {
    if (!library::DataTables::exists()) return {};
    const auto shown = library::DataTables::instance().displayItem(type, item, count);
    if (shown.name.empty()) return {};
    const auto* r = &shown;
    const std::string head = reply::text("panel_PaperPanel_txt_charge_windword_0");
    switch (type) {
        case DROP_TYPE_GOLD:
        case DROP_TYPE_CASH:
        case DROP_TYPE_JINGGONG_POINT:
        case DROP_TYPE_SCIENCE: return head + r->name;
        case DROP_TYPE_GONGXUN: return head + std::to_string(count) + r->name;
        case DROP_TYPE_OIL:
        case DROP_TYPE_SHENGWANG:
        case DROP_TYPE_HONOR:
        case DROP_TYPE_GUARD_BIWU: count = 1; break;
        default: break;
    }
    return head + r->name + " X " + std::to_string(count);
}

}  // namespace kh
