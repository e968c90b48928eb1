#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"

#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/screens/AutoPlunderScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/ports/Contests.h"
#include "app/ports/TutorialAnchors.h"

namespace kh {

// Plunder: its controller, its screens and the ports the piece replies, the
// battle flow, the hub and the weekly tournament call.
void addPlunderModules(ModuleSet& set) {
    auto& plunder = set.add<PlunderSystem>();
    auto& c = ports::contests();
    c.PlunderSystem.GetPlunderList.bind([&plunder] { plunder.GetPlunderList(); });
    c.PlunderSystem.ShowBuyCount.bind([&plunder] { plunder.ShowBuyCount(); });
    c.PlunderPanel.getPartType.bind([] { return static_cast<long long>(PlunderPanel::getPartType()); });
    ports::addTutorialAnchor("PlunderFightPanel.getGuidestep", [] { return PlunderFightPanel::getGuidestep(); });

    if (FleetPorts::exists()) {
        auto& f = FleetPorts::instance();
        // Every part-piece list redraws an open plunder screen; the one it asked for opens it.
        f.PlunderSystem.OpenPlunderPanel.bind([&plunder] {
            if (plunder.openFlag())
                plunder.OpenPlunderPanel();
            else if (PlunderPanel::isOpen())
                PlunderPanel::open();
        });
        f.PlunderSystem.SetRobberyList.bind([&plunder](const msg::DseRobberyList& pkg) { plunder.SetRobberyList(pkg); });
        f.PlunderSystem.getRefreshRobbertyList.bind([&plunder] { plunder.getRefreshRobbertyList(); });
        f.PlunderFightPanel.isOpen.bind([] { return PlunderFightPanel::isOpen(); });
        f.PlunderPanel.ComposeFinishParts.bind(
            [](const msg::DseComposeParts& pkg) { PlunderPanel::ComposeFinish(pkg.res(), pkg.count()); });
        f.PlunderPanel.ComposeFinishSouls.bind(
            [](const msg::DseComposeSouls& pkg) { PlunderPanel::ComposeFinish(pkg.res(), pkg.count()); });
        f.AlertAutoPlunderResultPanel.PkgFresh.bind(
            [](const msg::DseRobberyOneKey& pkg) { AlertAutoPlunderResultPanel::PkgFresh(pkg); });
        f.AlertAutoPlunderResultPanel.close.bind([] { AlertAutoPlunderResultPanel::close(); });
        f.PlunderPanel.OneKeyComposeFinish.bind([](const msg::DseCaptureOneKeyCompose&) { PlunderPanel::OpenTenValueSet(); });
    }
    if (ReplyPorts::exists()) {
        auto& s = ReplyPorts::instance().SweepScreens;
        s.OpenTenValueSet.bind([] { PlunderPanel::OpenTenValueSet(); });
        s.openRobbertyTenPanel.bind([&plunder](const msg::DseBattleStartBySweep& pkg) { plunder.openRobbertyTenPanel(pkg); });
    }
    addPlunderBattleModes();
    addPlunderHubRecords();
}

}  // namespace kh
