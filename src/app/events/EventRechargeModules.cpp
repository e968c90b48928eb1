/*
 * Registers the recharge events: the controllers go into the set first, then the recharge
 * exchange's place and listener are bound, and then the catalogue entries are filled. A tap on an
 * entry runs a lambda that calls straight into the controller it captured, so the controllers must
 * outlive the catalogue.
 */
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/events/ActivityCentennialNavySystem.h"
#include "app/events/ActivityFestivalGiftSystem.h"
#include "app/events/ActivityJXDHSystem.h"
#include "app/events/ActivityMRCZSystem.h"
#include "app/events/ActivityNXWSSystem.h"
#include "app/events/BaoxiangDHSystem.h"
#include "app/events/CZFLSystem.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/events/EventsContract.h"
#include "app/events/SevenDaySystem.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/events/screens/ActivityCHDDHPanel.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/activities/RechargeExchangeKept.h"
#include "app/ports/events/RechargeExchange.h"
#include "app/ports/ActivityEntries.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/ActivityEntryFace.h"
#include "platform/ModuleSet.h"

namespace kh {

// The events of this area: recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards.
void addEventRechargeModules(ModuleSet& set) {
    // A controller is given a name here when a catalogue lambda below captures it. The lambda
    // refers to the module inside the set, not to the local name, so it still works after this
    // function returns.
    auto& annual = set.add<ActivityAnnualRechargeSystem>();
    auto& festival = set.add<ActivityFestivalGiftSystem>();
    auto& navy = set.add<ActivityCentennialNavySystem>();
    auto& nxws = set.add<ActivityNXWSSystem>();
    // This controller and the next get no catalogue entry here. Their data is requested by the
    // event listeners, when the general window is armed and at a new server day while that window
    // is open.
    set.add<ActivityMRCZSystem>();
    set.add<ActivityJXDHSystem>();
    auto& seven = set.add<SevenDaySystem>();
    auto& box = set.add<BaoxiangDHSystem>();
    auto& ttxf = set.add<TTXFActivitySystem>();
    auto& czfl = set.add<CZFLSystem>();
    // The recharge exchange's screen: opened by its data when asked, else redrawn.
    places::add<ports::RechargeExchange>([](const ports::RechargeExchange&) { ActivityCHDDHPanel::new_(); });
    // Kept data only refreshes the panel; creating it is left to the RechargeExchange place above,
    // so new data alone does not call new_().
    listen<ports::RechargeExchangeKept>(
        [](const ports::RechargeExchangeKept&) { ActivityCHDDHPanel::refresh(true); });

    // These entries pass {} as their face; only the seven-day entry below computes one.
    eventcatalogue::add(ActivityAnnualRechargeSystem::kId, {[&annual] { annual.RequestOpenPanel(); }, {}});
    eventcatalogue::add(ActivityFestivalGiftSystem::kId, {[&festival] { festival.OpenPanel(); }, {}});
    eventcatalogue::add(ActivityCentennialNavySystem::kId, {[&navy] { navy.OpenPanel(); }, {}});
    eventcatalogue::add(ActivityNXWSSystem::kId, {[&nxws] { nxws.OpenPanel(); }, {}});
    eventcatalogue::add(BaoxiangDHSystem::kId, {[&box] { box.OpenPanel(); }, {}});
    eventcatalogue::add(CZFLSystem::kId, {[&czfl] { czfl.OpenPanel(); }, {}});
    eventcatalogue::add(TTXFActivitySystem::kId, {[&ttxf] { ttxf.OpenPanel(); }, {}});
    // The seven-day entry's title and images follow its variant.
    eventcatalogue::add(SevenDaySystem::kId, {[&seven] { seven.OpenPanel(); }, [&seven] {
                                            // The getters run at each request for the face, so
                                            // nothing about the variant is stored in the
                                            // catalogue. The explicit optional fixes the lambda's
                                            // return type.
                                            return std::optional<ports::ActivityEntryFace>(ports::ActivityEntryFace{
                                                seven.getTitleStr(), seven.getUIPushButtonPRESSEDIMG(),
                                                seven.getUIPushButtonNORMALIMG()});
                                        }});

    addEventsContract(set);
    addRechargeGiftScreen(set);
}

}  // namespace kh
