/*
 * Registers the shop events and links each controller to a catalogue entry under its kSwitch
 * number. The lambdas capture nothing and look the controller up through instance() at the moment
 * of the tap. No entry supplies a face, and what a tap does first, opening or requesting data, is
 * left to the controller.
 */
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
    // The returned references are dropped on purpose of the lookup below: no entry holds on to a
    // module of this set.
    set.add<ActivityAlloySmeltSystem>();
    set.add<ActivityCSYXSystem>();
    set.add<ActivityGlobalBlackMarketSystem>();
    set.add<ActivityLimitDiscountShopSystem>();
    set.add<ActivitySPUPSystem>();
    addTradeFleetScreen(set);

    // The lookup happens inside the lambda, so filling the catalogue does not touch the
    // controller; it only has to exist by the time the entry is tapped.
    eventcatalogue::add(ActivityAlloySmeltSystem::kSwitch, {[] {
                      ActivityAlloySmeltSystem::instance().requestDataAndOpenPanel();
                  }, {}});
    eventcatalogue::add(ActivityCSYXSystem::kSwitch, {[] {
                      ActivityCSYXSystem::instance().openActivity();
                  }, {}});
    eventcatalogue::add(ActivityGlobalBlackMarketSystem::kSwitch, {[] {
                      ActivityGlobalBlackMarketSystem::instance().OpenPanel();
                  }, {}});
    eventcatalogue::add(ActivityLimitDiscountShopSystem::kSwitch, {[] {
                      ActivityLimitDiscountShopSystem::instance().RequestOpenData();
                  }, {}});
    eventcatalogue::add(ActivitySPUPSystem::kSwitch, {[] {
                      ActivitySPUPSystem::instance().requestDataAndOpenPanel();
                  }, {}});

    // Other areas make this same call on the same set, so it must bear being repeated.
    addEventsContract(set);
}

}  // namespace kh
