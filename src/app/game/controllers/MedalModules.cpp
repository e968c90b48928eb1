/*
 * Adds the medal systems to the module set and connects them with their panels in both directions.
 * Each system's screen callbacks open or refresh a panel, while the gear and reply ports lead
 * requests and server replies back into the systems. The systems are added first because the port
 * bindings further down hold references to them. The store screens are bound from here as well,
 * through bindMedalStoreScreens.
 */
#include "app/game/controllers/MedalModules.h"

#include "app/game/controllers/DecorationFiftyResultSystem.h"
#include "app/game/controllers/DecorationGenerateSystem.h"
#include "app/game/controllers/DecorationInfoSystem.h"
#include "app/game/controllers/DecorationQuickSystem.h"
#include "app/game/controllers/DecorationResultSystem.h"
#include "app/game/controllers/DecorationSeniorSystem.h"
#include "app/game/controllers/DecorationShipInfoSystem.h"
#include "app/game/controllers/DecorationTenResultSystem.h"
#include "app/game/controllers/DecorationUpgradeSystem.h"
#include "app/game/controllers/MedalStoreScreens.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/ports/Gear.h"
#include "app/ui/panel/gear/DecorationFiftyResultPanel.h"
#include "app/ui/panel/gear/DecorationInfoPanel.h"
#include "app/ui/panel/gear/DecorationQuickPanel.h"
#include "app/ui/panel/gear/DecorationResultPanel.h"
#include "app/ui/panel/gear/DecorationSeniorPanel.h"
#include "app/ui/panel/gear/DecorationShipInfoPanel.h"
#include "app/ui/panel/gear/DecorationTenResultPanel.h"
#include "app/ui/panel/gear/DecorationUpgradeNewPanel.h"
#include "app/ui/panel/fleet/MarinePanel.h"

namespace kh {

namespace {

// Serves the single, ten and fifty result screens alike; a Panel needs a static open that takes
// the reply and the cost, and a static refresh.
template <class System, class Panel>
void bindResult(ModuleSet& set) {
    auto& s = set.add<System>();
    s.screen.open = [](const msg::DseSoul& pkg, int cost) { Panel::open(pkg, cost); };
    s.screen.refresh = Panel::refresh;
}

}  // namespace

void addMedalModules(ModuleSet& set) {
    // Takes effect only if DecorationDataSystem already exists, so that module has to be added
    // before this function runs.
    if (DecorationDataSystem::exists()) DecorationDataSystem::instance().shownPosition = MarinePanel::GetShipPos;
    auto& generate = set.add<DecorationGenerateSystem>();
    auto& quick = set.add<DecorationQuickSystem>();
    // The braces fill the screen's members in declaration order: the opener first, then the
    // handler for the result. The senior screen below relies on the same order.
    quick.screen = {[] { DecorationQuickPanel::open(); }, DecorationQuickPanel::onGenerateQuickResult};
    auto& senior = set.add<DecorationSeniorSystem>();
    senior.screen = {[] { DecorationSeniorPanel::open(); }, DecorationSeniorPanel::onGenerateSeniorResult};
    bindResult<DecorationResultSystem, DecorationResultPanel>(set);
    bindResult<DecorationTenResultSystem, DecorationTenResultPanel>(set);
    bindResult<DecorationFiftyResultSystem, DecorationFiftyResultPanel>(set);
    set.add<DecorationInfoSystem>().screen.open = [](const DecorationDataSystem::Record& r, const std::string& button) {
        DecorationInfoPanel::open(r, button);
    };
    set.add<DecorationShipInfoSystem>().screen.open = [](const std::vector<msg::SoulData>& medals) {
        DecorationShipInfoPanel::open(medals);
    };
    auto& upgrade = set.add<DecorationUpgradeSystem>();
    // The callback's signature carries two further numbers that this panel does not take, so they
    // are dropped here.
    upgrade.screen.open = [](const DecorationDataSystem::Record& r, const msg::SoulList& list, int, int) {
        DecorationUpgradeNewPanel::open(r, list);
    };
    upgrade.screen.onUpgrade = DecorationUpgradeNewPanel::onUpgrade;
    upgrade.screen.refresh = DecorationUpgradeNewPanel::refresh;

    auto& gear = ports::gear();
    gear.DecorationDataSystem.unlock.bind([] { return DecorationDataSystem::unlock(); });
    gear.DecorationGenerateSystem.openTansuoDecorationPanel.bind(
        [] { DecorationGenerateSystem::openTansuoDecorationPanel(); });
    // The lambda keeps a reference to the module beyond the end of this function, so the module
    // must stay alive at the same address for as long as the port can be called.
    gear.DecorationQuickSystem.openPanel.bind([&quick] { quick.openPanel(); });
    gear.DecorationSeniorSystem.openPanel.bind([&senior] { senior.openPanel(); });

    // Placed before the check for the reply ports, since the names it binds for opening screens do
    // not depend on them.
    bindMedalStoreScreens();
    if (!ReplyPorts::exists()) return;
    auto& m = ReplyPorts::instance().MedalScreens;
    // These four replies go to the systems, not straight to the panels, so a system handles its
    // reply before any screen shows it.
    m.generateEnter.bind([&generate](const msg::DseSoulList& pkg) { generate.onEnterResponse(pkg); });
    m.generateResult.bind([&generate](const msg::DseSoul& pkg) { generate.onGenerateResult(pkg); });
    m.seniorResult.bind([&senior](const msg::DseSoul& pkg) { senior.onGenerateSeniorResult(pkg); });
    m.quickResult.bind([&quick](const msg::DseSoul& pkg) { quick.onGenerateQuickResult(pkg); });
    m.upgradeWind.bind(DecorationUpgradeNewPanel::Wind_Words);
}

}  // namespace kh
