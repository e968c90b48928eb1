#include "app/events/ActivityFDJJHSystem.h"
#include "app/events/ActivityHJTGSystem.h"
#include "app/events/ActivityPowerContestSystem.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/events/EventsContract.h"
#include "app/events/JZZBSystem.h"
#include "app/events/screens/GoodsScreens.h"
#include "app/ports/ActivityEntryFace.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/PlayerDataEvents.h"

namespace kh {

// The events of this area: military goods, the power contest, urgent recruit and dispatch, navy supply.
void addEventGoodsModules(ModuleSet& set) {
    auto& jzzb = set.add<JZZBSystem>();
    auto& riraru = set.add<RiraruJZZBSystem>();
    auto& power = set.add<ActivityPowerContestSystem>();
    auto& fdjjh = set.add<ActivityFDJJHSystem>();
    auto& qxgj = set.add<ActivityQXGJSystem>();
    auto& hjtg = set.add<ActivityHJTGSystem>();

    addEventsContract(set);
    // The navy supply notes the server day of the run's first login (its dot then lights).
    listen<FirstPlayerDataArrived>(
        [](const FirstPlayerDataArrived&) { ActivityHJTGSystem::instance().recordLoginTime(); });

    // The normal world's entry takes its name and icons from the edition's switch row.
    eventcatalogue::add(77, {[&jzzb] { jzzb.openFromCatalogue(); },
                       [&jzzb]() -> std::optional<ports::ActivityEntryFace> {
                           return ports::ActivityEntryFace{jzzb.getTitleStr(), jzzb.getUIPushButtonNORMALIMG(),
                                                           jzzb.getUIPushButtonPRESSEDIMG()};
                       }});
    eventcatalogue::add(98, {[&riraru] { riraru.openFromCatalogue(); }, {}});
    eventcatalogue::add(ActivityPowerContestSystem::kEntry, {[&power] { power.SendOpenPanelRequest(); }, {}});
    eventcatalogue::add(122, {[&fdjjh] { fdjjh.requestInfo(); }, {}});
    eventcatalogue::add(121, {[&qxgj] { qxgj.requestInfo(); }, {}});
    eventcatalogue::add(ActivityHJTGSystem::kEntry, {[&hjtg] { hjtg.openFromCatalogue(); }, {}});
}

}  // namespace kh
