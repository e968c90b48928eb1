#include "app/fleet/GearModules.h"

#include "app/fleet/AlloySystem.h"
#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/GearScreenBindings.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/MedalModules.h"
#include "app/fleet/JingGongSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/fleet/RefitSystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/Records.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "app/fleet/screens/JingGongPanel.h"
#include "app/fleet/screens/PlaneCenterPanel.h"
#include "app/fleet/screens/ScienceCenterPanel.h"

namespace kh {

namespace {

void bindPlanes() {
    if (!ReplyPorts::exists()) return;
    auto& c = ReplyPorts::instance().PlaneCenterPanel;
    c.open.bind([] { PlaneCenterPanel::open(); });
    c.refreshPlaneNum.bind(PlaneCenterPanel::refreshPlaneNum);
    c.refreshBuildItems.bind(PlaneCenterPanel::refreshBuildItems);
    c.refreshFreeTimeCount.bind(PlaneCenterPanel::refreshFreeTimeCount);
    c.setAlarm.bind(PlaneCenterPanel::setAlarm);
    for (auto* list : {&c.refreshFenjieList, &c.refreshHuanyuanList, &c.refreshHechengList, &c.refreshJikuList})
        list->bind(PlaneCenterPanel::refreshJikuList);
    c.resetFenjieSelected.bind(PlaneCenterPanel::resetFenjieSelected);
    c.refreshDestorySelectStatus.bind(PlaneCenterPanel::refreshDestorySelectStatus);
}

}  // namespace

void addGearModules(ModuleSet& set) {
    set.add<ScienceSystem>();
    set.add<JianZhangSystem>();
    set.add<PlaneSystem>();
    bindPlanes();
    set.add<RefitSystem>();
    set.add<JingGongSystem>();
    auto& decorations = set.add<DecorationDataSystem>();
    if (ReplyPorts::exists())
        decorations.shownShipId = [] { return ReplyPorts::instance().MedalScreens.GetShipId(); };
    set.add<DecorationListSystem>();
    // The adviser's medal item: the medal list on its second tab, once the
    // combat-mode hub it passes through is up.
    ports::records<ports::JumpTarget>().add({{ports::JumpKind::HubMode, 24}, {}, [] {
                                                 if (auto* l = DecorationListSystem::find()) l->openPanel(false, 2);
                                             }});
    set.add<DecorationChangeSystem>();
    addMedalModules(set);
    if (ReplyPorts::exists()) {
        auto& m = ReplyPorts::instance().MedalScreens;
        m.listOpen.bind([](const msg::SoulList& l, int tab) { DecorationListPanel::open(l, tab); });
        m.listRefresh.bind(DecorationListPanel::refresh);
        m.lock_wind_word.bind(DecorationListPanel::lock_wind_word);
        auto& j = ReplyPorts::instance().SeikoScreens;
        j.open.bind([] { JingGongPanel::open(); });
        j.refreshCurPanel.bind(JingGongPanel::refreshCurPanel);
        j.lock_Wind_Words.bind(JingGongPanel::lock_Wind_Words);
    }
    set.add<AlloySystem>();
    bindGearSubScreens();
    addGearHomeEntries();
}

}  // namespace kh
