// The replies of Valentine's Day (the event's data opens its screen when the
// bar entry asked for it; a gift's reply replaces the score and shows what
// the gift brought), of the dragon-boat race (every reply goes to its
// screen, which decides what to keep and show) and of the limited captain
// recruitment (its state, draws and item purchases), and of hero paean and
// seize the beach.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/screens/DragonBoatScreens.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "app/events/screens/ScoredEventScreens.h"
#include "app/events/screens/ValentineScreens.h"
#include "app/protocol/ServerValues.h"
#include "festival.pb.h"
#include "lottery.pb.h"
#include "platform/Log.h"

namespace kh::replies {

void registerEventFestivals(BasicWatcher& t) {
    using reply::Wait;
    using reply::WaitCloser;
    t.on<msg::DseValentineDataRequest>([](msg::DseValentineDataRequest& pkg) {
        WaitCloser wait(Wait::Framed);
        // The activity hub's listener opens the screen the bar asked for.
        if (pkg.res() != 0) reply::toast("panel_activty_valentines_day_text_23");
    });
    t.on<msg::DseValentineGiveGift>([](msg::DseValentineGiveGift& pkg) {
        WaitCloser wait(Wait::Framed);
        if (pkg.result() != 0) {
            reply::toastCode("panel_activty_valentines_day_text_2", pkg.result());
            return;
        }
        // The activity hub's listener has kept the new score the screen shows.
        ActivtyValentinesDayPanel::refresPanel(pkg.redrose(), pkg.droplist());
    });
    t.on<msg::DseLimitCaptainData>([](msg::DseLimitCaptainData& pkg) {
        WaitCloser wait(Wait::NoImage);
        if (pkg.res() != 0) {
            // The open-on-reply mark stays: the next state that comes opens the screen.
            reply::toast("panel_zhaocaimao_txt_wind_3");
            return;
        }
        LimitCaptainPanel::setValue(pkg.rank(), pkg.totalscore(), pkg.lastfreetime());
        if (LimitCaptainPanel::getNeedOpen()) {
            LimitCaptainPanel::setNeedOpen(false);
            LimitCaptainPanel::new_();
        } else {
            LimitCaptainPanel::Refresh();
        }
    });
    t.on<msg::DseLimitCaptain>([](msg::DseLimitCaptain& pkg) {
        WaitCloser wait(Wait::NoImage);
        // Mode 1 only tells its result; 2 shows the first captain drawn, any other all of them.
        if (pkg.mode() == LimitCaptainPanel::kFree || pkg.res() != 0) {
            LimitCaptainGetPanel::Wind_Words(pkg.res());
            return;
        }
        auto& s = LimitCaptainState::instance();
        s.totalScore = servervalue::addUpTo(s.totalScore, pkg.score());
        LimitCaptainPanel::Refresh();
        if (pkg.mode() == LimitCaptainPanel::kOne) {
            LimitCaptainGetPanel::ctor(pkg.captainlist_size() > 0 ? pkg.captainlist(0) : 0,
                                       pkg.ishave_size() > 0 && pkg.ishave(0),
                                       pkg.captainpiecelist_size() > 0 ? pkg.captainpiecelist(0) : 0, pkg.score());
            return;
        }
        LimitCaptainGetTenPanel::ctor({pkg.captainlist().begin(), pkg.captainlist().end()},
                                      {pkg.ishave().begin(), pkg.ishave().end()},
                                      {pkg.captainpiecelist().begin(), pkg.captainpiecelist().end()}, pkg.score());
    });
    // The recruitment shows the items of the bag's every list.
    t.on<msg::DsePropList>([](msg::DsePropList& pkg) { LimitCaptainPanel::setBag(pkg); });
    t.on<msg::DseBuyLimitCaptain>([](msg::DseBuyLimitCaptain& pkg) {
        WaitCloser wait(Wait::NoImage);
        switch (pkg.res()) {
            case 0:
                reply::toast("panel_xianshizhanjian_wind_comment_1_1",
                             {pkg.type() == 2 ? LimitCaptainPanel::getTenGold() : LimitCaptainPanel::getOneGold()});
                LimitCaptainGetPanel::updateCount();
                LimitCaptainGetTenPanel::updateCount();
                LimitCaptainPanel::updateCount();
                break;
            case 1: reply::toast("panel_shop_spy_txt_windword_2"); break;
            case 3: reply::toast("panel_reward_txt_xfhd_wind_2"); break;
            default: break;
        }
    });
    // Hero paean and seize the beach: the hub's listener takes the state (and
    // opens or redraws the screen), an action's result and the ranking go to
    // the event's screen.
    t.on<msg::DseHeroPaeanData>([](msg::DseHeroPaeanData&) { reply::endWait(Wait::Framed); });
    t.on<msg::DseHeroPaeanAction>([](msg::DseHeroPaeanAction& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityYXZGPanel::showResult(pkg);
    });
    t.on<msg::DseHeroPaeanRank>([](msg::DseHeroPaeanRank& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityYXZGPanel::openRankPanel(pkg);
    });
    t.on<msg::DseSeizeBeachData>([](msg::DseSeizeBeachData&) { reply::endWait(Wait::Framed); });
    t.on<msg::DseSeizeBeachAction>([](msg::DseSeizeBeachAction& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityQTDLPanel::showResult(pkg);
    });
    t.on<msg::DseSeizeBeachRank>([](msg::DseSeizeBeachRank& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityQTDLPanel::openRankPanel(pkg);
    });
    t.on<msg::DseDragonboatRace>([](msg::DseDragonboatRace& pkg) {
        platform::logInfo("DseDragonboatRace opcode " + std::to_string(pkg.opcode()) + " res " + std::to_string(pkg.res()));
        ActivityLZDSPanel::dealPkg(pkg);
        reply::endWait(Wait::NoImage);
    });
}

}  // namespace kh::replies
