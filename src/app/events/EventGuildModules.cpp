#include "app/events/ActivityGHSYSystem.h"
#include "app/events/ActivityJTLBSystem.h"
#include "app/events/ActivityJXTZSystem.h"
#include "app/events/ActivityJZDHSystem.h"
#include "app/events/ActivityLYZZSystem.h"
#include "app/events/ActivitySJBSystem.h"
#include "app/events/ActivityTXZZSystem.h"
#include "app/events/ActivityZDYZSystem.h"
#include "app/events/ActivityZZCCSystem.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/events/EventsContract.h"
#include "app/events/HubScreenAnswers.h"
#include "app/events/screens/GuildEventScreens.h"

namespace kh {

// The events of this area: flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup.
void addEventGuildModules(ModuleSet& set) {
    auto& ghsy = set.add<ActivityGHSYSystem>();
    set.add<ActivityJZDHSystem>();
    auto& jtlb = set.add<ActivityJTLBSystem>();
    auto& jxtz = set.add<ActivityJXTZSystem>();
    auto& lyzz = set.add<ActivityLYZZSystem>();
    auto& zdyz = set.add<ActivityZDYZSystem>();
    auto& txzz = set.add<ActivityTXZZSystem>();
    auto& zzcc = set.add<ActivityZZCCSystem>();
    auto& sjb = set.add<ActivitySJBSystem>();

    addEventsContract(set);
    addHubScreenAnswers(set);

    // The activity bar's entries (76, the captain exchange, the hub opens itself).
    eventcatalogue::add(ActivityGHSYSystem::kId, {[&ghsy] { ghsy.requestInfo(); }, {}});
    eventcatalogue::add(ActivityJTLBSystem::kId, {[&jtlb] { jtlb.open(); }, {}});
    eventcatalogue::add(ActivityJXTZSystem::kId, {[&jxtz] { jxtz.open(); }, {}});
    eventcatalogue::add(ActivityLYZZSystem::kId, {[&lyzz] { lyzz.requestInfo(); }, {}});
    eventcatalogue::add(ActivityZDYZSystem::kId, {[&zdyz] { zdyz.selectField(0); }, {}});
    eventcatalogue::add(ActivityTXZZSystem::kId, {[&txzz] { txzz.requestInfo(); }, {}});
    eventcatalogue::add(ActivityZZCCSystem::kId, {[&zzcc] { zzcc.OpenPanel(); }, {}});
    eventcatalogue::add(ActivitySJBSystem::kId, {[&sjb] { sjb.requestInfo(); }, {}});
}

}  // namespace kh
