// The replies of alloy smelting, plane military goods, the global black market, the limited discount shop, the limited blueprint draw.
// Each hands its reply to its controller; the loading frame goes on every path.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivityGlobalBlackMarketSystem.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/ActivitySPUPSystem.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/events/screens/TradeFleetScreens.h"
#include "login.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

template <class System, class Msg>
void shopDeal(Msg& pkg, void (System::*deal)(const Msg&), Wait kind = Wait::Framed) {
    WaitCloser wait(kind);
    (System::instance().*deal)(pkg);
}

}  // namespace

namespace {

// The trade fleet: a list is taken whatever its result; a buy or a claim only on success.
void onTradeFleet(msg::DseTradeFleet& pkg) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    const int res = pkg.result();
    switch (pkg.opt()) {
        case ActivityHjmyPanel::kList:
            ActivityHjmyPanel::setData(pkg.itemlist());
            if (ActivityHjmyPanel::needOpen()) {
                ActivityHjmyPanel::setNeedOpen(false);
                ActivityHjmyPanel::new_();
            } else {
                ActivityHjmyPanel::refreshPanel();
            }
            return;
        case ActivityHjmyPanel::kBuy:
        case ActivityHjmyPanel::kClaim: {
            const bool buy = pkg.opt() == ActivityHjmyPanel::kBuy;
            if (res == 0) {
                ActivityHjmyPanel::setData(pkg.itemlist());
                ActivityHjmyPanel::refreshPanel();
                return reply::toast(buy ? "panel_activity_czddh_show_txt_0" : "panel_mail_txt_wind_1");
            }
            if (res == 6) return reply::toast("panel_ac_ttxf_wind_1");
            if (buy && res == 4) return reply::toast("panel_activity_global_black_market_have_exchange");
            if (buy && res == 5) return reply::toast("CJBJ_ac_wind_7");
            if (!buy && res == 4) return reply::toast("panel_Military_btn_red_2");
            return reply::toast("panel_reward_txt_growup_window_7");
        }
        default: return;
    }
}

}  // namespace

void registerEventShops(BasicWatcher& t) {
    t.on<msg::DseTradeFleet>(onTradeFleet);
    // The plane military goods' marks of the active tips.
    t.on<msg::DseActiveTips>([](msg::DseActiveTips& pkg) {
        auto& c = ActivityCSYXSystem::instance();
        c.checkedActiveTipsRechargeFlag = pkg.functips().planerechargegoods();
        c.checkedActiveTipsReceiveFlag = pkg.functips().planemilitarygoods();
    });
    t.on<msg::DseAlloySmeltOpt>([](msg::DseAlloySmeltOpt& pkg) { shopDeal(pkg, &ActivityAlloySmeltSystem::DealData); });
    t.on<msg::DsePlaneMilitaryGoodsData>(
        [](msg::DsePlaneMilitaryGoodsData& pkg) { shopDeal(pkg, &ActivityCSYXSystem::DealData); });
    t.on<msg::DsePlaneMilitaryGoodsAction>(
        [](msg::DsePlaneMilitaryGoodsAction& pkg) { shopDeal(pkg, &ActivityCSYXSystem::DealOpt); });
    t.on<msg::DseUniversalBlackMarket>([](msg::DseUniversalBlackMarket& pkg) {
        shopDeal(pkg, &ActivityGlobalBlackMarketSystem::DealData, Wait::NoImage);
    });
    t.on<msg::DseLimitDiscountShop>([](msg::DseLimitDiscountShop& pkg) {
        shopDeal(pkg, &ActivityLimitDiscountShopSystem::DealData, Wait::NoImage);
    });
    t.on<msg::DseLimitSpecialSpy>([](msg::DseLimitSpecialSpy& pkg) { shopDeal(pkg, &ActivitySPUPSystem::DealData); });
    // The precision-equipment box exchange: a score reply opens its screen, a data reply fills it.
    t.on<msg::DseSeiKoScore>([](msg::DseSeiKoScore&) {
        WaitCloser wait(Wait::NoImage);
        ActivityJGBXPanel::new_();
    });
    t.on<msg::DseSeiKoExchangeDataSync>([](msg::DseSeiKoExchangeDataSync& pkg) {
        WaitCloser wait(Wait::NoImage);
        ActivityJGBXPanel::setData(pkg);
    });
}

}  // namespace kh::replies
