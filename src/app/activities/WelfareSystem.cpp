/*
 * Pairs each screen request with its reply through one-shot flags. An open method sets its flag
 * and sends the request; the reply's method stores the data first and then takes the flag, so data
 * that arrives unasked updates the state without opening a screen. The two super exchanges share
 * one flag and one data record, told apart by the kind passed along.
 */
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/WelfareSystem.h"

#include "app/activities/screens/WelfareScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ProgressRewardTables.h"
#include "app/tables/TableEngine.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/activities/RechargeExchangeKept.h"
#include "app/ports/events/RechargeExchange.h"
#include "platform/Places.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {

SocketSender* welfareSender() { return SocketSender::find(); }

}  // namespace

void WelfareSystem::setActivityShowPanelFlag(bool on, int itemId) {
    showFlag_.set(on);
    // Disarming also drops the item, so it cannot show up in a later display.
    showItem_ = on ? itemId : 0;
}

void WelfareSystem::openActivityShowPanel(int activityId) {
    if (!showFlag_.take()) return;
    ActivityShowPanel::open(activityId, showItem_, 1);
    showItem_ = 0;
}

void WelfareSystem::openQMFLPanel() {
    qmflOpen_.set();
    if (auto* s = welfareSender()) s->GeneralWelfareOp(0);
}

void WelfareSystem::showQMFLPanel(const msg::DseGeneralWelfareOp& pkg) {
    // Stored before either panel call, since both are handed the kept copy.
    welfare_.keep(pkg);
    if (qmflOpen_.take())
        GeneralWelfarePanel::open(*welfare_);
    else
        GeneralWelfarePanel::refresh(*welfare_);
}

void WelfareSystem::openSuperDH(int kind) {
    superDHOpen_.set();
    if (auto* s = welfareSender()) {
        // Kind 1 asks for the captain exchange and other values for the consume exchange; both
        // answers land in exchange_, so the latest one replaces the other's data.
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
        // Both lists grow together, so index i in ids and times means the same item.
        exchange_.ids.push_back(item.id());
        exchange_.times.push_back(item.num());
    }
}

void WelfareSystem::openSuperDHPanel(int kind) {
    if (superDHOpen_.take()) SuperDHPanel::open(kind);
}

void WelfareSystem::openCzddhPanel() {
    czddhOpen_.set();
    if (auto* s = welfareSender()) s->RechargeExchangeOpen();
}

void WelfareSystem::showCzddhPanel(const msg::DseRechargeExchangeOpen& pkg) {
    ownPoint_ = pkg.ownpoint();
    // Emptied first so that units absent from this reply do not keep old counts; a repeated id
    // keeps its last one.
    exchangeTimes_.clear();
    for (const auto& u : pkg.exchangeunitinfo()) exchangeTimes_[u.id()] = u.times();
    if (czddhOpen_.take())
        places::open(ports::RechargeExchange{});
    else
        dispatchGameEvent(ports::RechargeExchangeKept{});
}

// The flag is taken outside this class, through takeRechargeEvery, when the data arrives.
void WelfareSystem::openRechargeEvery() {
    rechargeEveryOpen_.set();
    if (auto* s = welfareSender()) s->GetReChargeEveryData();
}

// The text of one reward of a recharge gift: currencies show their name,
// merit its count and name, the rest the name and " X " count (one for the
// kinds that come as a single grant).
std::string rechargeRewardText(int type, int item, int count) {
    const auto shown = library::DataTables::instance().displayItem(type, item, count);
    // Returns before the heading is added, so an unknown reward gives an empty text rather than a
    // bare heading.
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
        // The amount is replaced, not hidden: 500 of these kinds reads " X 1", while 5 of a
        // default kind reads " X 5".
        case DROP_TYPE_GUARD_BIWU: count = 1; break;
        default: break;
    }
    return head + r->name + " X " + std::to_string(count);
}

}  // namespace kh
