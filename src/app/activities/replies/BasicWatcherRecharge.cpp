// The replies of the recharge events family: the opening of the daily
// recharge of a newcomer's first days (its days and claims are the events'),
// the recharge gift (points and tier gifts, with its
// offer after a recharge), the consecutive recharge, the five-day recharge
// calendar and the gem top-up notice (the rebate, the annual recharge, the
// armament daily recharge tasks and the daily spend are the events').

#include <string>

#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/WelfareSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/Alerts.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CashDataLib.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/managers/EventManager.h"
#include "app/kit/BasePanel.h"
#include "app/ports/activities/RechargeGiftOffered.h"
#include "app/ports/activities/RechargePointsGaveWay.h"
#include "app/ports/events/EventWindowPages.h"
#include "app/ports/events/LikeRecharge.h"
#include "app/ports/services/FirstChargeNotice.h"
#include "app/ports/services/RechargeGivenWay.h"
#include "platform/Places.h"
#include "bag.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void rechargeRewardToast(int type, int item, int count) {
    const std::string t = rechargeRewardText(type, item, count);
    if (!t.empty()) reply::toast(t);
}

void onRechargeGiftInfo(msg::DseRechargeGiftInfo& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The events' listener, before this one, has kept the gift's data.
    auto& s = ports::EventWindowPages::get();
    const bool asked = WelfareSystem::instance().takeRechargeGiftAsked();
    if (asked || s.rechargeGiftIsOpen() || ActivityRechargePointPanel::isOpen()) {
        if (ActivityRechargePointPanel::ifClose()) {
            ActivityRechargePointPanel::markClose(false);
            ActivityRechargePointPanel::close();
            places::open(ports::RechargeGivenWay{});
            dispatchGameEvent(ports::RechargePointsGaveWay{});
        } else {
            ActivityRechargePointPanel::refresh();
        }
        return;
    }
    // Unasked: the server's notice after a recharge offers the gift screen.
    const auto row = CashDataLib::getDataById(pkg.lastcashid());
    dispatchGameEvent(ports::RechargeGiftOffered{pkg.lastcashid()});
    const long long gems = row ? row->cash : 0;
    auto offer = [gems] {
        auto r = AlertRequest::buttons(reply::text("panel_activity_recharge_gift_pic_title_17", {gems}),
                                       reply::text("panel_activity_recharge_gift_pic_title_18"),
                                       reply::text("DecInfoPanel_txt_btn_cacel"), [] {
                                           // Like the bar entry: the reply then shows the gift screen
                                           // (otherwise it would only refresh the points screen).
                                           ActivityRechargePointPanel::markClose(true);
                                           SocketSender::instance().DceRechargeGiftInfo();
                                       });
        r.panelType = PANELTYPE_LVL_3;
        Alerts::instance().openDialog(std::move(r));
    };
    GameTimer::after(0.2, offer);
}

void onRechargeGiftExchange(msg::DseRechargeGiftExchange& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.error() == 0) {
        if (auto item = ActivityRechargePointPanel::takeItem()) rechargeRewardToast((*item)[0], (*item)[1], (*item)[2]);
    } else if (pkg.error() >= 1 && pkg.error() <= 8) {
        reply::toastCode("panel_activity_recharge_gift_error_", pkg.error());
    }
}

void onRechargeGiftGain(msg::DseRechargeGiftGain& pkg) {
    WaitCloser wait(Wait::NoImage);
    for (const auto& d : pkg.list().droplist()) rechargeRewardToast(d.type(), d.id(), d.count());
    SocketSender::instance().DceRechargeGiftInfo();
}

}  // namespace

void registerRecharge(BasicWatcher& t) {
    // The seven-day recharge (the events keep its days, before this family):
    // the screen opens when the welfare's opener asked for it.
    t.on<msg::DseRechargeSevenDayRequestData>([](msg::DseRechargeSevenDayRequestData&) {
        WaitCloser wait(Wait::Framed);
        if (WelfareSystem::instance().takeRechargeEvery()) places::open(ports::LikeRecharge{});
    });
    t.on<msg::DseRechargeGiftInfo>(onRechargeGiftInfo);
    t.on<msg::DseRechargeGiftExchange>(onRechargeGiftExchange);
    t.on<msg::DseRechargeGiftGain>(onRechargeGiftGain);
    t.on<msg::DseChargeGoGoGo>([](msg::DseChargeGoGoGo& pkg) {
        WaitCloser wait(Wait::NoImage);
        ActivityLianxuchongPanel::open(pkg);
    });
    t.on<msg::DseRechargeAddGold>([](msg::DseRechargeAddGold& pkg) {
        WaitCloser wait(Wait::NoImage);
        ActivtyGemPanel::setData(pkg);
        places::open(ports::FirstChargeNotice{.id = 1});
    });
}

}  // namespace kh::replies
