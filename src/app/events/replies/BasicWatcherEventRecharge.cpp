// The replies of recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards:
// the daily picks, the lucky-box exchange, the recharge rebate, the annual
// recharge, the armament pages (the exchange and the daily recharge tasks),
// the seven-day exchange, the daily spend and the seven-day recharge's days
// and claims. The five-day recharge and the festival packs are handled by the
// activity framework's families.

#include <optional>
#include <utility>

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
#include "platform/Places.h"
#include "app/ports/activities/RewardDisplay.h"
#include "platform/Places.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "lottery.pb.h"

namespace kh::replies {

namespace {
// The reward display's record of the seven-day recharge's gifts.
constexpr int kLikeRechargeRewards = 1000;
}  // namespace

void registerEventRecharge(BasicWatcher& t) {
    using reply::Wait;
    using reply::WaitCloser;
    t.on<msg::DseCentennialNavy>([](msg::DseCentennialNavy& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityCentennialNavySystem::instance().DealData(pkg);
    });
    t.on<msg::DseYouMe>([](msg::DseYouMe& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityNXWSSystem::instance().DealData(pkg);
    });
    t.on<msg::DseLuckBoxPointExchangeOpen>([](msg::DseLuckBoxPointExchangeOpen& pkg) {
        WaitCloser wait(Wait::NoImage);
        BaoxiangDHSystem::instance().onOpen(pkg);
    });
    t.on<msg::DseLuckBoxPointExchange>([](msg::DseLuckBoxPointExchange& pkg) {
        WaitCloser wait(Wait::NoImage);
        BaoxiangDHSystem::instance().onExchange(pkg);
    });
    // The recharge gift's data, kept before the activity framework's listener
    // (a later family) reads it; the open gift screen shows it too, or a
    // claimed gift would stay ready.
    t.on<msg::DseRechargeGiftInfo>([](msg::DseRechargeGiftInfo& pkg) {
        RechargeGiftData::instance().info = pkg;
        ActivityRechargeGiftPanel::redrawOpen();
    });
    // The seven-day recharge's days, kept before the activity framework's
    // listener opens its screen (a refused claim keeps them as they were).
    t.on<msg::DseRechargeSevenDayRequestData>([](msg::DseRechargeSevenDayRequestData& pkg) {
        ActivityLikeRecharge::setRechargeData(pkg.data());
        ActivityLikeRecharge::setRechargeflag(pkg.continueday());
    });
    // A day's claim: a refusal is told and keeps the days as they were; a
    // grant takes the new days and shows the day's gift the claim kept.
    t.on<msg::DseRechargeSevenDayRequest>([](msg::DseRechargeSevenDayRequest& pkg) {
        WaitCloser wait(Wait::Framed);
        if (pkg.result() != 0) {
            reply::toastCode("panel_activity_like_recharge_show_txt_", pkg.result());
            return;
        }
        ActivityLikeRecharge::setRechargeData(pkg.data());
        auto& d = RewardGiftScreenData::instance();
        if (!d.likeRechargeGift) return;
        places::open(ports::RewardDisplay{kLikeRechargeRewards, *std::exchange(d.likeRechargeGift, std::nullopt), 1});
    });
    t.on<msg::DseRechargeBackGiftData>([](msg::DseRechargeBackGiftData& pkg) {
        CZFLSystem::instance().SetData(pkg);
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
        ActivityAnnualRechargeSystem::instance().DealData(pkg);
    });
    t.on<msg::DseArmamentDailyRecharge>([](msg::DseArmamentDailyRecharge& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityMRCZSystem::instance().SetPkgData(pkg);
        if (pkg.res() != 0) reply::toast("panel_plane_desc_err");
    });
    t.on<msg::DseDailyConsume>([](msg::DseDailyConsume& pkg) {
        WaitCloser wait(Wait::NoImage);
        TTXFActivitySystem::instance().DealData(pkg);
    });
    t.on<msg::DseSevenDaysExchangeData>([](msg::DseSevenDaysExchangeData& pkg) {
        SevenDaySystem::instance().processData(pkg);
        SevenDayPanel::new_(true);
    });
    t.on<msg::DseSevenDaysExchange>([](msg::DseSevenDaysExchange& pkg) { SevenDayPanel::wind_word(pkg.res()); });
    t.on<msg::DseArmamentExchange>([](msg::DseArmamentExchange& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityJXDHSystem::instance().SetPkgData(pkg);
        if (pkg.res() != 0) reply::toast("panel_plane_desc_err");
    });
}

}  // namespace kh::replies
