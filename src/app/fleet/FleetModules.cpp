#include "app/fleet/FleetModules.h"

#include "app/fleet/AtlasSystem.h"
#include "app/fleet/FleetContract.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/models/FormationOptData.h"
#include "app/ports/Fleet.h"
#include "app/fleet/screens/FleetScreenState.h"
#include "app/fleet/screens/RenamePanel.h"
#include "app/fleet/screens/ShopSpyHavOnePanel.h"

namespace kh {

namespace {

template <class T>
T* live() {
    return T::exists() ? &T::instance() : nullptr;
}

}  // namespace

void addFleetModules(ModuleSet& set) {
    // The production order adds the fleet's ports with the reply table's, so
    // the features before the fleet find them to bind.
    bindFleetScreens(FleetPorts::exists() ? FleetPorts::instance() : set.add<FleetPorts>());
    bindFleetSubScreens(FleetPorts::instance());
    set.add<FleetScreenState>();
    set.add<ShipSystem>();
    set.add<RenameSystem>();
    set.add<MarineSystem>();
    set.add<PartsSystem>();
    set.add<PaperSystem>();
    set.add<AtlasSystem>();
    // What the other features ask of the fleet and its gear, bound once.
    set.bind<ports::Fleet>(set.add<FleetContract>());
    addFleetTutorialAnchors();
    addFleetTickRows();
    addFleetHomeEntries();
}

void bindFleetScreens(FleetPorts& p) {
    // The draw results: one screen for single and ten draws, ordinary or march,
    // until the shop's own draw screens exist.
    auto keep = [](const std::vector<int>& list, bool ten) {
        if (!PaperSystem::exists()) return;
        PaperSystem::instance().drawnPapers = list;
        PaperSystem::instance().drawnTen = ten;
    };
    auto show = [](int id) {
        if (ShopSpyHavOnePanel::isOpen()) ShopSpyHavOnePanel::refresh();
        else ShopSpyHavOnePanel::open(id);
    };
    p.ShopSystem.SetShopSpyHavOnePaperList.bind([keep](const std::vector<int>& l) { keep(l, false); });
    p.ShopSystem.SetShopSpyHavOnePaperMarchList.bind([keep](const std::vector<int>& l) { keep(l, false); });
    for (auto* ten : {&p.ShopSystem.SetShopSpyHavTenPaperListForDj, &p.ShopSystem.SetShopSpyHavTenPaperMarchList,
                      &p.ShopSystem.SetShopSpyHavTenPaperList})
        ten->bind([keep](const std::vector<int>& l, int) { keep(l, true); });
    for (auto* open : {&p.ShopSystem.openShopSpyHavOnePanel, &p.ShopSystem.openShopSpyHavOneMarchPanel,
                       &p.ShopSystem.openShopSpyHavTenPanel, &p.ShopSystem.openShopSpyHavTenMarchPanel})
        open->bind(show);
    // The blueprints a ten draw makes owned are marked new in its result.
    p.ShopSystem.addNewPaper.bind([](int id) {
        if (auto* s = live<PaperSystem>(); s && s->collectingNew) s->newPapers.push_back(id);
    });
    p.ShopSystem.setStateForEndNewPaper.bind([] {
        if (auto* s = live<PaperSystem>()) s->collectingNew = false;
    });
    // A refused draw shows a text, until the shop's purchase dialog and texts
    // exist: lacking draw items, else the failure with its code.
    p.SpyScreens.buyItemDialog.bind([] { reply::toast("panel_shop_spy_no_item"); });
    p.SpyScreens.shopSpyWindWords.bind([](int res) { reply::toast("panel_shop_spy_res", {static_cast<long long>(res)}); });
}

}  // namespace kh
