// The replies of welfare, gifts and activities: the activity data that the
// home port's activity and first-recharge buttons wait for, the result of a
// welfare claim (one message for a dozen activities, told apart by its id),
// the general welfare event, the monthly sign-in, the login gift calendar,
// the online and newcomer gifts and the group buy's operations; the rank
// lists of the activities; and the state replies of the event screens the
// activity hub opens; the catalogue's red dots of the active tips and the new
// day. (The month card's, second-day, festival and
// anniversary gifts', the retrieval's and the group buy's own replies are
// the events'.)

#include <string>
#include <vector>

#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/LoginBigGiftSystem.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/base/CanUseSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/ports/events/EventRedDots.h"
#include "platform/Places.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/ports/activities/EVENT_ACTIVITY_REFRESH.h"
#include "app/ports/activities/ValentineRanksSorted.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/ModelManager.h"
#include "app/tables/EventGoodsTables.h"
#include "app/tables/GiftTables.h"
#include "app/tables/ShopPackTables.h"
#include "app/tables/WelfareExchangeTables.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void onActivityData(msg::DseActivityData& pkg) {
    WaitCloser wait(Wait::Framed);
    CanUseSystem::instance().setActivityData(pkg);
    ActivityFlags::instance().OldApkFlag(pkg.isiosbagaward());
    ActivityHub::instance().openActivityPanel(pkg);
    ActivityXFFLPanel::setPkg(pkg);
}

// The result of a welfare claim; the first matching branch ends it.
void onActivity(msg::DseActivity& pkg) {
    WaitCloser wait(Wait::Framed);
    dispatchGameEvent(EventDefines::EVENT_ACTIVITY_REFRESH{&pkg});
    const int id = pkg.id();
    const int res = pkg.res();
    auto& w = WelfareSystem::instance();
    switch (id) {
        case 8: ActivityPanel::ShowGrowupBuyWord(res); return;
        case 9: ActivityPanel::ShowGrowupHavWord(res); return;
        case 10: ActivityXFFLPanel::ShowXFFLWord(res); return;
        case 11: ActivityPanel::ShowSRWord(res); return;
        case 12: return;
        default: break;
    }
    if (id == 7 && res == 0) {
        SClibaoAcceptPanel::open(pkg);
        return;
    }
    if (id == 15 || id == 16) {
        if (!ports::EventRedDots::get().cursorGiftIfOpen()) return;
        ActivityHub::instance().setCursorLibaoOpen(true);
        SocketSender::instance().RequestCursorData();
        return;  // the events' listener shows the claim's answer
    }
    // A refused milestone of the newcomers' dispatches falls to the window's text below.
    if (id == 20 && res == 0) {
        ActivityXSPQPanel::Wind(res);
        return;
    }
    if (res == 0 && id > 2) {
        w.openActivityShowPanel(id);
        return;
    }
    w.setActivityShowPanelFlag(false);
    ActivityPanel::Wind_Words(res);
}

void onGeneralWelfareOp(msg::DseGeneralWelfareOp& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() != 0) {
        // A refusal opens nothing; the open request stays for the next state.
        WelfareSystem::instance().showQMFLPanelRefused();
        if (pkg.res() == 2)
            reply::toast("panel_activity_qffl_show_txt_9");
        else
            reply::toast("ERROR " + std::to_string(pkg.res()));
        return;
    }
    WelfareSystem::instance().showQMFLPanel(pkg);
    if (pkg.op_type() <= 0) return;
    const auto row = GeneralWelfareDataLib::getItemById(pkg.reward_id());
    if (!row) return;  // no such tier: nothing to show
    ActivityShowPanel::open(334, pkg.op_type() == 1 ? row->giftid1 : row->giftid2, 1);
}

void onLoginBigGiftData(msg::DseLoginBigGiftData& pkg) {
    auto& w = LoginBigGiftSystem::instance();
    w.setDayData(pkg);
    if (w.takeLoginOpen()) {
        reply::endWait(Wait::NoImage);
        LoginBigGiftPanel::open();
    } else {
        LoginBigGiftPanel::update();
    }
}

void onLoginBigGift(msg::DseLoginBigGift& pkg) {
    WaitCloser wait(Wait::NoImage);
    LoginBigGiftSystem::instance().loginWindWords(pkg.has_res() ? std::optional<int>(pkg.res()) : std::nullopt);
}

// A newcomer tier's gift as a drop list.
msg::DropList welfareGiftDrops(int giftId) {
    msg::DropList list;
    for (const auto& it : GiftDataLib::getItemListByGiftId(giftId)) {
        auto* d = list.add_droplist();
        d->set_type(it.type);
        d->set_id(it.item);
        d->set_count(it.count);
    }
    return list;
}

void onWeal(msg::DseWeal& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.bigtype() == 1) {
        ZaiXianPanel::Wind_Words(pkg.res());
        return;
    }
    const int tier = pkg.smalltype();
    if (pkg.bigtype() != 2 || pkg.res() != 0 || tier < 2 || tier > 6) return;
    const auto row = SpecialRecruitsDataLib::getDataById(tier);
    if (!row) return;  // a tier the table lacks has no reward to show
    const auto drops = welfareGiftDrops(row->giftId);
    ActivityPanel::TraineeSetData(tier, 2);
    if (row->page == 1)
        TraineeGetRewardPanel::open(tier);
    else if (row->page == 2)
        places::open(ports::DropsWindow{.drops = &drops, .source = 7});
}

void onMonthSignTake(msg::DseMonthSignTake& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (pkg.result()) {
        case 0: {
            ActivityPanel::update();
            std::vector<msg::DropData> drops(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end());
            places::open(ports::ChestWindow{.drops = drops, .style = 6});
            break;
        }
        case 1: reply::toast("panel_monthSignIn_repeat"); break;
        case 2: reply::toast("panel_monthSignIn_timeOver"); break;
        default: break;
    }
}

void onTuanGouOpt(msg::DseTuanGouOpt& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.result() != 0) {
        reply::toastCode("panel_activity_tuangou_show_text_", pkg.result());
        return;
    }
    switch (pkg.opt_type()) {
        case 0: reply::toast("panel_activity_tuangou_show_text_0"); break;
        case 1: break;  // the events' own listener opens the group buy
        case 2:
            if (const auto row = GroupBuyGoodsDataLib::get(pkg.opt_value())) ActivityShowPanel::open(888, row->giftid, 1);
            break;
        default: break;
    }
}

// The rank lists of the activities: the spending rank (type 4), opened when
// its entry asked for it, and the Valentine's ranking (12), kept sorted for
// the event's screen.
void onRankList(msg::DseRankList& pkg) {
    switch (pkg.type()) {
        case 4: {
            auto& f = ActivityFlags::instance();
            f.setTHRankData(pkg.data());
            f.openYYActivityMoneyRankPanel();
            break;
        }
        case 12: {
            auto& h = ActivityHub::instance();
            h.setValentinesCurRankList(pkg);
            dispatchGameEvent(ports::ValentineRanksSorted{&h.getValentinesCurRankList()});
            break;
        }
        default: break;
    }
}

}  // namespace

void registerWelfare(BasicWatcher& t) {
    t.on<msg::DseRankList>(onRankList);
    // The red dots of the catalogue: every active tips message rewrites them
    // (the home port's listener, before this one, has set its own marks); a
    // new day recomputes the annual doubles' (the server's time set first).
    t.on<msg::DseActiveTips>([](msg::DseActiveTips& pkg) {
        auto& dots = ActivityRedDots::instance();
        dots.setTipList(pkg.functips());
        dots.XSPQlag(pkg.limitspyaward());
        dots.JXTZlag(pkg.limitchallenge(), false);
    });
    t.on<msg::DseNewDay>([](msg::DseNewDay&) {
        ActivityRedDots::instance().setAnuualDoubleFlag();
    });
    // The limited-time shop's state (a shop message): kept, and its screen opened.
    t.on<msg::DseLimitTimeShopInfo>([](msg::DseLimitTimeShopInfo& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityLimitShopPanel::setRechargeData(pkg);
        ActivityLimitShopPanel::show();
    });
    // The event screens the hub opens: their state replies reach the hub,
    // which tells the event whether the bar asked for its screen (the
    // events' own listeners end the waits and tell the refusals).
    t.on<msg::DseAlloyActivityOpt>([](msg::DseAlloyActivityOpt& pkg) {
        ActivityHub::instance().showXHFLPanel(pkg);
    });
    t.on<msg::DseValentineDataRequest>([](msg::DseValentineDataRequest& pkg) {
        if (pkg.res() == 0) ActivityHub::instance().ShowValentinesDayPanel(pkg);
    });
    t.on<msg::DseValentineGiveGift>([](msg::DseValentineGiveGift& pkg) {
        if (pkg.result() == 0) ActivityHub::instance().setValentinesCurScore(pkg.score());
    });
    t.on<msg::DseSaluteData>([](msg::DseSaluteData& pkg) {
        if (pkg.result() == 0) ActivityHub::instance().showActivityLipaoPanel(pkg);
    });
    t.on<msg::DseBonusFlyDataRequest>([](msg::DseBonusFlyDataRequest& pkg) {
        ActivityHub::instance().ShowRedBagPanel(pkg.bonuslist());
    });
    t.on<msg::DseCaptainExchange>([](msg::DseCaptainExchange& pkg) {
        if (pkg.res() == 0 && pkg.mode() == 3) ActivityHub::instance().showJZSPPanel(pkg);
    });
    t.on<msg::DseHeroPaeanData>([](msg::DseHeroPaeanData& pkg) {
        ActivityHub::instance().showYXZGPanel(pkg);
    });
    t.on<msg::DseSeizeBeachData>([](msg::DseSeizeBeachData& pkg) {
        ActivityHub::instance().showQTDLPanel(pkg);
    });
    t.on<msg::DseActivityData>(onActivityData);
    t.on<msg::DseActivity>(onActivity);
    t.on<msg::DseGeneralWelfareOp>(onGeneralWelfareOp);
    t.on<msg::DseLoginBigGiftData>(onLoginBigGiftData);
    t.on<msg::DseLoginBigGift>(onLoginBigGift);
    t.on<msg::DseWeal>(onWeal);
    t.on<msg::DseMonthSignTake>(onMonthSignTake);
    t.on<msg::DseMonthCardData>([](msg::DseMonthCardData&) {});
    t.on<msg::DseTuanGouOpt>(onTuanGouOpt);
}

}  // namespace kh::replies
