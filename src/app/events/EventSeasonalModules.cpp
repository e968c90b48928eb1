// The Christmas tree (entry 18) and treasure (19), the tower event (46), the
// alloy activity's screen (its entry, 79, is the activity hub's) and the
// bag's pick-one pack: their catalogue entries and the Christmas screens
// the Christmas model asks for.

#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/events/EventsModelNeeds.h"
#include "app/events/GiftEventKit.h"
#include "app/events/HubScreenAnswers.h"
#include "app/events/screens/ChristmasScreens.h"
#include "app/events/screens/SelectPackScreens.h"
#include "app/events/screens/TowerAlloyScreens.h"
#include "app/ports/ActivityEntryFace.h"

namespace kh {

void addEventSeasonalModules(ModuleSet& set) {
    set.addContract<modelneeds::Events, EventsModelNeeds>();
    addHubScreenAnswers(set);
    eventcatalogue::add(ChristmasTreePanel::kEntry, {[] {
                                                   if (auto* s = giftkit::sender()) s->ChritmasLottery();
                                               },
                                               [] { return ChristmasTreePanel::face(); }});
    eventcatalogue::add(ChristmasTreasurePanel::kEntry, {[] {
                                                       if (auto* s = giftkit::sender()) s->DceChristmasMineral();
                                                   },
                                                   [] { return ChristmasTreasurePanel::face(); }});
    eventcatalogue::add(ActivityZonghengPanel::kEntry, {[] { ActivityZonghengPanel::openFromBar(); }, {}});
}

}  // namespace kh
