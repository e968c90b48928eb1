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
#include "app/events/screens/GuildEventScreens.h"
#include "app/ports/Events.h"

namespace kh {

namespace {

// The captain exchange: the captain family's reply reaches it through the reply ports,
// the activity hub opens its screen and the day change asks whether it is open.
void bindGuildCaptainExchange(ActivityJZDHSystem& jzdh) {
    auto& e = ports::events();
    e.ActivityJZDHPanelOpen.new_.bind([] { ActivityJZDHPanel::new_(); });
    e.ActivityJZDHPanel.isOpen.bind([] { return ActivityJZDHPanel::isOpen(); });
    if (!ReplyPorts::exists()) return;
    auto& r = ReplyPorts::instance().ActivityJZDH;
    r.SetPkgData.bind([&jzdh](const msg::DseCaptainExchange& pkg) { jzdh.SetPkgData(pkg); });
    r.UpdatePanelMMZM.bind([] { ActivityJZDHPanel::UpdatePanelMMZM(); });
    r.UpdatePanelHQJH.bind([] { ActivityJZDHPanel::UpdatePanelHQJH(); });
    r.showMMZMResult.bind([] { ActivityJZDHPanel::showMMZMResult(); });
    r.CleanJGTab.bind([] { ActivityJZDHPanel::CleanJGTab(); });
    r.showResult.bind([](const msg::DseCaptainExchange& pkg) { ActivityJZDHPanel::showResult(pkg); });
}

// The guild pack and the donation reward, whose replies the guild activity family decides.
void bindGuildActivityEvents(ActivityJTLBSystem& jtlb, ActivityZZCCSystem& zzcc) {
    auto& e = ports::events();
    e.ActivityJTLBSystem.SetPkgData.bind([&jtlb](const msg::DseGuildPackOp& pkg) { jtlb.SetPkgData(pkg); });
    e.ActivityJTLBSystem.isOpen.bind([&jtlb] { return jtlb.isOpen.take(); });
    e.ActivityJTLBPanel.new_.bind([] { ActivityJTLBPanel::new_(); });
    e.ActivityJTLBPanel.update.bind([] { ActivityJTLBPanel::update(); });
    e.ActivityZZCCSystem.SetPkgData.bind([&zzcc](const msg::DseGuildDonateRewardOp& pkg) { zzcc.SetPkgData(pkg); });
    e.ActivityZZCCPanel.isOpen.bind([] { return ActivityZZCCPanel::isOpen(); });
    e.ActivityZZCCPanel.new_.bind([] { ActivityZZCCPanel::new_(); });
    e.ActivityZZCCPanel.update.bind([] { ActivityZZCCPanel::update(); });
    e.ActivityZZCCPanel.ShowItem.bind([] { ActivityZZCCPanel::ShowItem(); });
}

}  // namespace

// The events of this area: flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup.
void addEventGuildModules(ModuleSet& set) {
    // The battlefield aid's ranking, which the refit card flip opens too.
    ports::events().ZhanDiYuanZhuRankPanel.open.bind([](int field) { ZhanDiYuanZhuRankPanel::open(field); });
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
    bindGuildActivityEvents(jtlb, zzcc);
    auto& e = ports::events();
    e.ActivityGHSYSystem.RequestNewDayRefresh.bind([&ghsy] { ghsy.RequestNewDayRefresh(); });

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
