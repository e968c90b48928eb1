#include "app/events/EventCatalogue.h"
#include "app/events/EventDrawSupport.h"
#include "app/events/EventModules.h"
#include "app/events/EventsContract.h"
#include "app/events/LegendaryDrawSystems.h"
#include "app/events/LuckGirlSystem.h"
#include "app/events/TokenDrawSystems.h"
#include "app/events/screens/EventDrawScreens.h"

namespace kh {

// The events of this area: legendary captain and warship draws, the lucky
// goddess, token exploration draws with rank lists. The activity bar names
// their entries; a tap reaches the controller through the event catalogue.
void addEventDrawModules(ModuleSet& set) {
    auto& captain = set.add<ActivityCQJZSystem>();
    auto& ship = set.add<ActivityCQZJSystem>();
    auto& goddess = set.add<LuckGirlSystem>();
    auto& ghost = set.add<TanbaoSystem>();
    auto& gold = set.add<JinPaiLingXiuSystem>();
    auto& limited = set.add<XianshizhanjianSystem>();

    eventcatalogue::add(ActivityCQJZSystem::kEntry, {[&captain] { captain.openFromCatalogue(); }, {}});
    eventcatalogue::add(ActivityCQZJSystem::kEntry, {[&ship] { ship.openFromCatalogue(); }, {}});
    eventcatalogue::add(LuckGirlSystem::kModel, {[&goddess] {
                                               drawevent::askBagOnce();
                                               goddess.Open = true;
                                               goddess.GetlData();
                                           },
                                           {}});
    eventcatalogue::add(TanbaoSystem::kEntry, {[&ghost] { ghost.openFromCatalogue(); }, {}});
    eventcatalogue::add(JinPaiLingXiuSystem::kEntry, {[&gold] { gold.openFromCatalogue(JinPaiLingXiuSystem::kEntry); }, {}});
    eventcatalogue::add(JinPaiLingXiuSystem::kSecondEntry,
                  {[&gold] { gold.openFromCatalogue(JinPaiLingXiuSystem::kSecondEntry); }, {}});
    eventcatalogue::add(XianshizhanjianSystem::kEntry, {[&limited] { limited.openFromCatalogue(); }, {}});
    addEventsContract(set);
}

}  // namespace kh
