#include "app/base/replies/ReplyPorts.h"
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
#include "app/events/screens/GuildEventScreens.h"

namespace kh {

namespace {

// The captain exchange: the captain family's reply reaches it through the reply ports,
// the activity hub opens its screen and the day change asks whether it is open.
void bindGuildCaptainExchange(ActivityJZDHSystem& jzdh) {
    if (!ReplyPorts::exists()) return;
    auto& r = ReplyPorts::instance().ActivityJZDH;
    r.SetPkgData.bind([&jzdh](const msg::DseCaptainExchange& pkg) { jzdh.SetPkgData(pkg); });
    r.UpdatePanelMMZM.bind([] { ActivityJZDHPanel::UpdatePanelMMZM(); });
    r.UpdatePanelHQJH.bind([] { ActivityJZDHPanel::UpdatePanelHQJH(); });
    r.showMMZMResult.bind([] { ActivityJZDHPanel::showMMZMResult(); });
    r.CleanJGTab.bind([] { ActivityJZDHPanel::CleanJGTab(); });
    r.showResult.bind([](const msg::DseCaptainExchange& pkg) { ActivityJZDHPanel::showResult(pkg); });
}

}  // namespace

// The events of this area: flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup.
void addEventGuildModules(ModuleSet& set) {
    auto& ghsy = set.add<ActivityGHSYSystem>();
    auto& jzdh = set.add<ActivityJZDHSystem>();
    auto& jtlb = set.add<ActivityJTLBSystem>();
    auto& jxtz = set.add<ActivityJXTZSystem>();
    auto& lyzz = set.add<ActivityLYZZSystem>();
    auto& zdyz = set.add<ActivityZDYZSystem>();
    auto& txzz = set.add<ActivityTXZZSystem>();
    auto& zzcc = set.add<ActivityZZCCSystem>();
    auto& sjb = set.add<ActivitySJBSystem>();

    bindGuildCaptainExchange(jzdh);
    set.addContract<ports::Events, EventsContract>();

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
