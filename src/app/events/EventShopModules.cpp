#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivityGlobalBlackMarketSystem.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/ActivitySPUPSystem.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/events/EventsContract.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/events/screens/TradeFleetScreens.h"

namespace kh {

// The events of this area: alloy smelting, plane military goods, the global black market, the limited discount shop, the limited blueprint draw.
void addEventShopModules(ModuleSet& set) {
    set.add<ActivityAlloySmeltSystem>();
    set.add<ActivityCSYXSystem>();
    set.add<ActivityGlobalBlackMarketSystem>();
    set.add<ActivityLimitDiscountShopSystem>();
    set.add<ActivitySPUPSystem>();
    addTradeFleetScreen(set);

    eventcatalogue::add(ActivityAlloySmeltSystem::kSwitch, {[] {
                      if (auto* s = ActivityAlloySmeltSystem::find()) s->requestDataAndOpenPanel();
                  }, {}});
    eventcatalogue::add(ActivityCSYXSystem::kSwitch, {[] {
                      if (auto* s = ActivityCSYXSystem::find()) s->openActivity();
                  }, {}});
    eventcatalogue::add(ActivityGlobalBlackMarketSystem::kSwitch, {[] {
                      if (auto* s = ActivityGlobalBlackMarketSystem::find()) s->OpenPanel();
                  }, {}});
    eventcatalogue::add(ActivityLimitDiscountShopSystem::kSwitch, {[] {
                      if (auto* s = ActivityLimitDiscountShopSystem::find()) s->RequestOpenData();
                  }, {}});
    eventcatalogue::add(ActivitySPUPSystem::kSwitch, {[] {
                      if (auto* s = ActivitySPUPSystem::find()) s->requestDataAndOpenPanel();
                  }, {}});

    set.addContract<ports::Events, EventsContract>();
}

}  // namespace kh
