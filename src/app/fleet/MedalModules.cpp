/*
 * Registers the medal controllers in the module set and hands each one the functions that open and
 * refresh its screen. The controllers reach their panels only through these stored functions, so a
 * replaced panel has to be rebound here.
 */
#include "app/fleet/MedalModules.h"

#include "app/fleet/DecorationFiftyResultSystem.h"
#include "app/fleet/DecorationGenerateSystem.h"
#include "app/fleet/DecorationInfoSystem.h"
#include "app/fleet/DecorationQuickSystem.h"
#include "app/fleet/DecorationResultSystem.h"
#include "app/fleet/DecorationSeniorSystem.h"
#include "app/fleet/DecorationShipInfoSystem.h"
#include "app/fleet/DecorationTenResultSystem.h"
#include "app/fleet/DecorationUpgradeSystem.h"
#include "app/fleet/MedalStoreScreens.h"
#include "app/fleet/screens/DecorationFiftyResultPanel.h"
#include "app/fleet/screens/DecorationInfoPanel.h"
#include "app/fleet/screens/DecorationQuickPanel.h"
#include "app/fleet/screens/DecorationResultPanel.h"
#include "app/fleet/screens/DecorationSeniorPanel.h"
#include "app/fleet/screens/DecorationShipInfoPanel.h"
#include "app/fleet/screens/DecorationTenResultPanel.h"
#include "app/fleet/screens/DecorationUpgradeNewPanel.h"
#include "app/fleet/screens/MarinePanel.h"

namespace kh {

namespace {

// The three result controllers share one shape: open takes the reply and its cost, refresh goes
// straight to the panel. A further result screen needs only matching open and refresh functions on
// its panel.
template <class System, class Panel>
void bindResult(ModuleSet& set) {
    auto& s = set.add<System>();
    s.screen.open = [](const msg::DseSoul& pkg, int cost) { Panel::open(pkg, cost); };
    s.screen.refresh = Panel::refresh;
}

}  // namespace

void addMedalModules(ModuleSet& set) {
    // The data system is used here but not added to the set, so its instance must be available
    // before this call.
    DecorationDataSystem::instance().shownPosition = MarinePanel::GetShipPos;
    set.add<DecorationGenerateSystem>();
    auto& quick = set.add<DecorationQuickSystem>();
    // The order inside the braces matters: first the function that opens the screen, then the one
    // that receives the result.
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
    // The controller passes two more numbers that this screen has no use for; the lambda drops
    // them to fit the port's signature.
    upgrade.screen.open = [](const DecorationDataSystem::Record& r, const msg::SoulList& list, int, int) {
        DecorationUpgradeNewPanel::open(r, list);
    };
    upgrade.screen.onUpgrade = DecorationUpgradeNewPanel::onUpgrade;
    upgrade.screen.refresh = DecorationUpgradeNewPanel::refresh;

    // Comes last and concerns the fitting controller, which is likewise not added here and must
    // already be reachable.
    bindMedalStoreScreens();
}

}  // namespace kh
