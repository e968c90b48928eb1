// The replies of flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup.
// The captain exchange's trade list (mode 3) reaches the activity hub too,
// which opens the exchange's screen when the bar asked for it.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/events/EventRewards.h"
#include "app/ports/services/Recharge.h"
#include "platform/Places.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityGHSYSystem.h"
#include "app/events/ActivityJTLBSystem.h"
#include "app/events/ActivityJZDHSystem.h"
#include "app/events/ActivityZZCCSystem.h"
#include "app/events/ActivityJXTZSystem.h"
#include "app/events/ActivityLYZZSystem.h"
#include "app/events/ActivitySJBSystem.h"
#include "app/events/ActivityTXZZSystem.h"
#include "app/events/ActivityZDYZSystem.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/kit/GlobalSystem.h"
#include "common.pb.h"
#include "fleet.pb.h"
#include "social.pb.h"
#include "festival.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"

namespace kh::replies {

namespace {

using reply::toast;
using reply::Wait;
using reply::WaitCloser;

// The battlefield aid's source number for the reward window.
constexpr int kGuildAidRewardSource = 22;

// The reply is stored before its code is looked at, so the controller holds the latest one even
// when opt 1 then only toasts an error. A granted opt 2, or one with a code other than 1 and 2,
// shows nothing here.
void onShineTimes(msg::DseShineTimesAction& pkg) {
    // Lives until the function returns, so the wait ends on the early returns too. The limit
    // challenge, the plane and the captain exchange end the Framed wait, the other handlers of
    // this family the NoImage one.
    WaitCloser wait(Wait::NoImage);
    auto& c = ActivityGHSYSystem::instance();
    c.SetPkgData(pkg);
    const int res = pkg.res();
    if (pkg.opt() == 1) {
        if (res != 0) return toast("panel_activity_recharge_gift_error_2");
        // OpenPanel() serves as the test: when it holds, the screen is redrawn in place, otherwise
        // OpenPanelFunc() takes over.
        if (c.OpenPanel()) {
            ActivityGHSYPanel::refreshLabel();
            ActivityGHSYPanel::refreshRank();
        } else {
            c.OpenPanelFunc();
        }
    } else if (pkg.opt() == 2) {
        if (res == 1) toast("panel_activity_recharge_gift_error_2");
        else if (res == 2) toast("panel_ActivityZDYZ_error3");
    }
}

// Unlike most of its neighbours, this stores the reply only after the opcode and error checks, so
// a refused or unknown one leaves the controller's data as it was.
void onLimitChallenge(msg::DseLimitChallenge& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& c = ActivityJXTZSystem::instance();
    const int op = pkg.opcode();
    if (op < 1 || op > 5) return;
    // A failed info reply leaves the screen asked for: the next good one opens it.
    if (pkg.errorcode() != 0) return c.ErrorMsgShow(pkg.errorcode());
    if (op == 1) {
        c.SetPkgData(pkg);
        // The mark is taken only here, after the error check. An info reply that finds no mark
        // updates the data and leaves the screen alone.
        if (c.isOpenPanel.take()) {
            ActivityJXTZPanel::new_();
            c.markSeenToday();
        }
    } else {
        c.SetPkgData(pkg);
        ActivityJXTZPanel::update();
        ActivityJXTZPanel::Show();
    }
}

// A failed reply is stored too, before the toast. An action (type 1) without an award ends
// silently.
void onAirPlaneFly(msg::DseAirPlaneFly& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& c = ActivityLYZZSystem::instance();
    c.SetPkgData(pkg);
    if (pkg.res() != 0) return toast("panel_plane_desc_err");
    if (pkg.op_type() == 0) {
        if (!c.OpenPanel()) c.OpenPanelFunc();
        else ActivityLYZZPanel::refreshItems();
    } else if (pkg.op_type() == 1 && pkg.award()) {
        toast("panel_Activity_lyzz_desc_5");
    }
}

// The failure texts of the battlefield aid by operation and code; "" shows nothing.
const char* aidFailure(int op, int res) {
    if (op < 1 || op > 3) return res != 0 && op == 0 ? "panel_ActivityZDYZ_error1" : "";
    switch (res) {
        case 1: return "panel_ActivityZDYZ_error2";
        case 2: return "panel_ActivityZDYZ_error1";
        case 3: return op == 1 ? "panel_ActivityZDYZ_error3" : "";
        case 4: return op == 2 ? "panel_ActivityZDYZ_error4" : "";
        default: return "";
    }
}

void onBattlefieldAid(msg::DseBattlefieldAidOp& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& c = ActivityZDYZSystem::instance();
    c.SetPkgData(pkg);
    const int op = pkg.op_type();
    if (pkg.res() != 0) {
        const std::string key = aidFailure(op, pkg.res());
        if (!key.empty()) toast(key);
        // Only operation 1 leads on to the recharge question, which comes on top of the error3
        // toast shown just before.
        if (op == 1 && pkg.res() == 3) {
            // Out of gems: the recharge screen instead of the event.
            GlobalSystem::alertNormal(reply::text("panel_ActivityZDYZ_error3_pay"), [] {
                // The callback captures nothing and fetches the controller anew, so it does not
                // depend on the reply or on this function's locals.
                ActivityZDYZSystem::instance().closePanel();
                places::open(ports::Recharge{});
            });
        }
        return;
    }
    switch (op) {
        case 0:
            if (c.OpenPanel()) ZhanDiYuanZhuPanel::select(pkg.field());
            else c.OpenPanelFunc();
            break;
        case 1:
            toast("panel_ActivityZDYZ_rank_getGold", {c.aidGold(pkg.type())});
            ZhanDiYuanZhuPanel::refreshYuanzhuItems();
            // The effect is counted from one, the reply's type from zero: type 0 plays effect 1.
            // The rank case below shifts its field the same way.
            ZhanDiYuanZhuPanel::playYuanZhuEffect(pkg.type() + 1);
            ZhanDiYuanZhuPanel::refreshStatus();
            break;
        case 2:
            // The drops are read from the controller, not from the reply, so SetPkgData has to run
            // before this switch.
            eventrewards::showDrops(c.dropList, kGuildAidRewardSource);
            ZhanDiYuanZhuPanel::refreshYuanZhuTypeItems();
            break;
        case 3: c.OpenRank(pkg.field() + 1); break;
        default: break;
    }
}

void onLanternFestival(msg::DseLanternFestivalOp& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& c = ActivityTXZZSystem::instance();
    c.SetPkgData(pkg);
    const int res = pkg.res();
    // Only code 1 of an operation that passes true gets the separate text. Operation 1 with code 1
    // shows it; operation 1 with code 2, or operation 0 with code 1, shows the general failure.
    const auto failed = [res](bool ownText) {
        toast(ownText && res == 1 ? "panel_activity_recharge_gift_error_2" : "panel_ShipsDetailpanelB_lock_fail");
    };
    switch (pkg.opt()) {
        case 0:
            if (res != 0) return failed(false);
            c.OpenPanelFunc();
            break;
        case 1:
            if (res != 0) return failed(true);
            ActivityTXZZPanel::refreshBtns(true);
            break;
        case 2:
            if (res != 0) return failed(false);
            // The event's own screen is closed before the task screen opens; if the task screen is
            // already up, only its awards are redrawn.
            if (!c.OpenTaskPanel()) {
                c.closePanel();
                c.OpenTaskPanelFunc();
            } else {
                ActivityTXZZTaskPanel::refreshAwards();
            }
            break;
        case 3:
            if (res != 0) return failed(true);
            ActivityTXZZTaskPanel::showAwards();
            ActivityTXZZTaskPanel::refreshAwards();
            break;
        default: break;
    }
}

// Opcode 3 adds a redraw of the reward screen and then still goes through the open-or-cheer step,
// which runs for every opcode.
void onWorldCup(msg::DseWorldCup& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& c = ActivitySJBSystem::instance();
    c.SetPkgData(pkg);
    if (pkg.opcode() == 3) WorldCuP_RewardPanel::refreshPanel();
    if (c.OpenPanel()) WorldCupPanel::cheerSuccess();
    else c.OpenPanelFunc();
}

// A refused exchange returns before SetPkgData, so the trade data of the last good reply stays.
// Modes 4 and 6 redraw before showing the result, and 6 first clears its tab; unlisted modes pass
// the reply itself to the screen.
void onCaptainExchange(msg::DseCaptainExchange& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() != 0) return reply::toastCode("panel_shipyard_shipbuild_show_new_error_1_", pkg.res());
    ActivityJZDHSystem::instance().SetPkgData(pkg);
    switch (pkg.mode()) {
        case 3:
            ActivityJZDHPanel::UpdatePanelMMZM();
            ActivityJZDHPanel::UpdatePanelHQJH();
            break;
        case 5: ActivityJZDHPanel::UpdatePanelMMZM(); break;
        case 4:
            ActivityJZDHPanel::UpdatePanelMMZM();
            ActivityJZDHPanel::showMMZMResult();
            break;
        case 6:
            ActivityJZDHPanel::CleanJGTab();
            ActivityJZDHPanel::UpdatePanelMMZM();
            ActivityJZDHPanel::UpdatePanelHQJH();
            ActivityJZDHPanel::showMMZMResult();
            break;
        default: ActivityJZDHPanel::showResult(pkg); break;
    }
}

void onDonateReward(msg::DseGuildDonateRewardOp& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The event keeps the latest reply whatever its code: its screen shows the state the server sent.
    ActivityZZCCSystem::instance().SetPkgData(pkg);
    const int res = pkg.res();
    if (res == 0) {
        // An operation other than 0 and 1 that succeeds is stored but changes nothing on screen.
        if (pkg.op_type() == 0) {
            if (ActivityZZCCPanel::isOpen()) ActivityZZCCPanel::update();
            else ActivityZZCCPanel::new_();
        } else if (pkg.op_type() == 1) {
            ActivityZZCCPanel::ShowItem();
            ActivityZZCCPanel::update();
        }
        return;
    }
    // Codes 1 to 5 have their own texts and also redraw the screen: 3 redraws and toasts with code
    // 3. A code outside that range, such as 7, falls back to the first text without a redraw.
    if (res >= 1 && res <= 5) {
        ActivityZZCCPanel::update();
        reply::toastCode("panel_zzcc_wind_", res);
    } else {
        toast("panel_zzcc_wind_1");
    }
}

// A failed reply is dropped silently: nothing is stored and the open mark is not taken, so a later
// good info reply can still open the screen.
void onPack(msg::DseGuildPackOp& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.res() != 0) return;
    auto& j = ActivityJTLBSystem::instance();
    j.SetPkgData(pkg);
    if (pkg.op_type() == 0) {
        if (j.isOpen.take()) ActivityJTLBPanel::new_();
        else ActivityJTLBPanel::update();
        return;
    }
    ActivityJTLBPanel::update();
    toast("panel_jtlb_com_5");
}

}  // namespace

void registerEventGuild(BasicWatcher& t) {
    // The limit challenge's mark of the active tips (its dot is the catalogue's).
    t.on<msg::DseActiveTips>([](msg::DseActiveTips& pkg) {
        // This handler reads one field of a message that is not an answer to an event request, and
        // it ends no wait.
        ActivityJXTZSystem::instance().setSocketRedTip(pkg.limitchallenge());
    });
    t.on<msg::DseCaptainExchange>(onCaptainExchange);
    t.on<msg::DseGuildDonateRewardOp>(onDonateReward);
    t.on<msg::DseGuildPackOp>(onPack);
    t.on<msg::DseShineTimesAction>(onShineTimes);
    t.on<msg::DseLimitChallenge>(onLimitChallenge);
    t.on<msg::DseAirPlaneFly>(onAirPlaneFly);
    t.on<msg::DseBattlefieldAidOp>(onBattlefieldAid);
    t.on<msg::DseLanternFestivalOp>(onLanternFestival);
    t.on<msg::DseWorldCup>(onWorldCup);
}

}  // namespace kh::replies
