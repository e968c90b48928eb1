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

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

template <class System, class Msg>
void shopDeal(Msg& pkg, void (System::*deal)(const Msg&), Wait kind = Wait::Framed) {
    WaitCloser wait(kind);
    if (auto* s = System::find()) (s->*deal)(pkg);
}

}  // namespace

void registerEventShops(BasicWatcher& t) {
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
}

}  // namespace kh::replies
