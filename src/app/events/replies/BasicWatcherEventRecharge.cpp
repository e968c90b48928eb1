// The replies of recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards:
// the daily picks, the lucky-box exchange, the recharge rebate, the annual
// recharge, the armament pages (the exchange and the daily recharge tasks),
// the seven-day exchange and the daily spend. The five-day recharge and the
// festival packs are handled by the activity framework's families.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityCentennialNavySystem.h"
#include "app/events/ActivityNXWSSystem.h"
#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/events/ActivityJXDHSystem.h"
#include "app/events/ActivityMRCZSystem.h"
#include "app/events/BaoxiangDHSystem.h"
#include "app/events/CZFLSystem.h"
#include "app/events/SevenDaySystem.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "lottery.pb.h"

namespace kh::replies {

void registerEventRecharge(BasicWatcher& t) {
    using reply::Wait;
    using reply::WaitCloser;
    t.on<msg::DseCentennialNavy>([](msg::DseCentennialNavy& pkg) {
        WaitCloser wait(Wait::Framed);
        if (auto* e = ActivityCentennialNavySystem::find()) e->DealData(pkg);
    });
    t.on<msg::DseYouMe>([](msg::DseYouMe& pkg) {
        WaitCloser wait(Wait::Framed);
        if (auto* e = ActivityNXWSSystem::find()) e->DealData(pkg);
    });
    t.on<msg::DseLuckBoxPointExchangeOpen>([](msg::DseLuckBoxPointExchangeOpen& pkg) {
        WaitCloser wait(Wait::NoImage);
        if (auto* e = BaoxiangDHSystem::find()) e->onOpen(pkg);
    });
    t.on<msg::DseLuckBoxPointExchange>([](msg::DseLuckBoxPointExchange& pkg) {
        WaitCloser wait(Wait::NoImage);
        if (auto* e = BaoxiangDHSystem::find()) e->onExchange(pkg);
    });
    // The recharge gift's data, kept before the activity framework's listener
    // (a later family) reads it; the open gift screen shows it too, or a
    // claimed gift would stay ready.
    t.on<msg::DseRechargeGiftInfo>([](msg::DseRechargeGiftInfo& pkg) {
        if (auto* d = RechargeGiftData::find()) d->info = pkg;
        ActivityRechargeGiftPanel::redrawOpen();
    });
    // The seven-day recharge's days, kept before the activity framework's
    // listener opens its screen (a refused claim keeps them as they were).
    t.on<msg::DseRechargeSevenDayRequestData>([](msg::DseRechargeSevenDayRequestData& pkg) {
        ActivityLikeRecharge::setRechargeData(pkg.data());
        ActivityLikeRecharge::setRechargeflag(pkg.continueday());
    });
    t.on<msg::DseRechargeSevenDayRequest>([](msg::DseRechargeSevenDayRequest& pkg) {
        if (pkg.result() == 0) ActivityLikeRecharge::setRechargeData(pkg.data());
    });
    t.on<msg::DseRechargeBackGiftData>([](msg::DseRechargeBackGiftData& pkg) {
        if (auto* c = CZFLSystem::find()) c->SetData(pkg);
        CZFLPanel::refresh();
    });
    t.on<msg::DseRechargeBackGiftEnter>([](msg::DseRechargeBackGiftEnter&) {
        WaitCloser wait(Wait::NoImage);
        // The enter reply always opens the rebate screen: its result is not
        // the player's to read (what can be claimed comes with the data reply).
        CZFLPanel::open();
    });
    t.on<msg::DseRechargeBackGift>([](msg::DseRechargeBackGift& pkg) {
        WaitCloser wait(Wait::NoImage);
        CZFLPanel::Wind_Words(pkg);
    });
    t.on<msg::DseRechargeLoginOp>([](msg::DseRechargeLoginOp& pkg) {
        WaitCloser wait(Wait::NoImage);
        if (auto* a = ActivityAnnualRechargeSystem::find()) a->DealData(pkg);
    });
    t.on<msg::DseArmamentDailyRecharge>([](msg::DseArmamentDailyRecharge& pkg) {
        WaitCloser wait(Wait::Framed);
        if (auto* d = ActivityMRCZSystem::find()) d->SetPkgData(pkg);
        if (pkg.res() != 0) reply::toast("panel_plane_desc_err");
    });
    t.on<msg::DseDailyConsume>([](msg::DseDailyConsume& pkg) {
        WaitCloser wait(Wait::NoImage);
        if (auto* d = TTXFActivitySystem::find()) d->DealData(pkg);
    });
    t.on<msg::DseSevenDaysExchangeData>([](msg::DseSevenDaysExchangeData& pkg) {
        if (auto* s = SevenDaySystem::find()) s->processData(pkg);
        SevenDayPanel::new_(true);
    });
    t.on<msg::DseSevenDaysExchange>([](msg::DseSevenDaysExchange& pkg) { SevenDayPanel::wind_word(pkg.res()); });
    t.on<msg::DseArmamentExchange>([](msg::DseArmamentExchange& pkg) {
        WaitCloser wait(Wait::Framed);
        if (auto* e = ActivityJXDHSystem::find()) e->SetPkgData(pkg);
        if (pkg.res() != 0) reply::toast("panel_plane_desc_err");
    });
}

}  // namespace kh::replies
