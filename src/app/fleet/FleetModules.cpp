#include "app/fleet/FleetModules.h"

#include "app/fleet/AtlasSystem.h"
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

// The campaign map reads what the blueprint-source screens (PaperSystem)
// asked it to show, and the replies ask whether those screens are open.
void bindBlueprintSources(ReplyPorts* r) {
    auto paper = []() -> PaperSystem* { return PaperSystem::find(); };
    if (r) {
        r->PaperSystem.getPiecePanelIsOpen.bind([paper] { return paper() && paper()->getPiecePanelIsOpen(); });
        r->PaperSystem.getPieceOutPanelIsOpen.bind([paper] { return paper() && paper()->getPieceOutPanelIsOpen(); });
        r->PaperSystem.openPieceFromPanel.bind([paper] {
            if (auto* s = paper()) s->openPieceFromPanel();
        });
    }
    // A shown stage or area is taken once: the map resets it after reading.
    auto show = [paper](auto& port, int PaperSystem::*member) {
        if (!port.bound()) port.bind([paper, member] { return paper() ? paper()->*member : 0; });
    };
    auto reset = [paper](auto& port, int PaperSystem::*member) {
        if (!port.bound())
            port.bind([paper, member] {
                if (auto* s = paper()) s->*member = 0;
            });
    };
    auto& f = ports::fleet().PaperSystem;
    show(f.Show_StageID, &PaperSystem::Show_StageID);
    reset(f.resetShow_StageID, &PaperSystem::Show_StageID);
    show(f.Show_Normal_AreaID, &PaperSystem::Show_Normal_AreaID);
    reset(f.resetShow_Normal_AreaID, &PaperSystem::Show_Normal_AreaID);
    show(f.Show_Special_AreaID, &PaperSystem::Show_Special_AreaID);
    reset(f.resetShow_Special_AreaID, &PaperSystem::Show_Special_AreaID);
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
    bindFleetPorts(ports::fleet());
    bindFleetSubScreenPorts(ports::fleet());
    addFleetTutorialAnchors();
    if (ReplyPorts::exists()) bindFleetReplyPorts(ReplyPorts::instance());
    if (ReplyPorts::exists()) bindFleetSubScreenReplyPorts(ReplyPorts::instance());
    bindBlueprintSources(ReplyPorts::exists() ? &ReplyPorts::instance() : nullptr);
    addFleetTickRows();
    addFleetHomeEntries();
}

void bindFleetReplyPorts(ReplyPorts& p) {
    p.RenamePanel.Wind_Words.bind(RenamePanel::Wind_Words);
    // The captains' all-upgrade reply asks the fleet's limit.
    p.MarineSystem.IsMaxAllCaptainUpgrade.bind([] { return MarineSystem::IsMaxAllCaptainUpgrade(); });
    // So does the seiko all-upgrade reply; the stage-tower line-up opens the formation screen.
    p.SeikoScreens.IsMaxAllSeikoUpgrade.bind([] { return MarineSystem::IsMaxAllSeikoUpgrade(); });
    p.MarineSystem.openFormationPanel.bind([] {
        if (auto* m = live<MarineSystem>()) m->openFormationPanel();
    });
}

void bindFleetPorts(ports::Fleet& p) {
    p.ShipSystem.SetShipSystem_Open.bind([](int mode) {
        if (auto* s = live<ShipSystem>()) s->SetShipSystem_Open(mode);
    });
    p.ShipSystem.setCombineType.bind([](int type) {
        if (auto* s = live<ShipSystem>()) s->setCombineType(type);
    });
    p.MarineSystem.SetMarineSystem_Open.bind([](bool open, bool formation, bool tower) {
        if (auto* m = live<MarineSystem>()) m->SetMarineSystem_Open(open, formation, {}, tower);
    });
    p.MarineSystem.SetMarineSystem_OpenFormation.bind([] {
        if (auto* m = live<MarineSystem>()) m->SetMarineSystem_Open(true, true);
    });
    p.MarineSystem.setRankLevel.bind([](int level) {
        if (auto* m = live<MarineSystem>()) m->setRankLevel(level);
    });
    p.PartsSystem.SetPartsSystem_Open.bind([](bool open) {
        if (auto* s = live<PartsSystem>()) s->SetPartsSystem_Open(open);
    });
    p.AtlasSystem.OpenTuJianSocket.bind([](int kind) {
        if (auto* s = live<AtlasSystem>()) s->OpenTuJianSocket(kind);
    });
    p.PaperSystem.GetPaperPiece.bind([] {
        if (auto* s = live<PaperSystem>()) s->GetPaperPiece();
    });
    // The elite stage the player chose on a blueprint-source screen, which the
    // campaign map points at (the campaign binds the other stage choices).
    p.PaperSystem.Show_SpecialStageID.bind([] {
        auto* s = live<PaperSystem>();
        return s ? s->Show_SpecialStageID : 0;
    });
    p.PaperSystem.resetShow_SpecialStageID.bind([] {
        if (auto* s = live<PaperSystem>()) s->Show_SpecialStageID = 0;
    });
    p.PartsResolvePanel.setIsStepResolve.bind([](bool stepped) {
        if (auto* s = live<PartsSystem>()) s->stepResolve = stepped;
    });
    p.FormationOptData.getNeedGoTo.bind([] {
        auto* f = live<FormationOptData>();
        return f && f->getNeedGoTo();
    });
    p.FormationOptData.clearNeedGoTo.bind([] {
        if (auto* f = live<FormationOptData>()) f->setNeedGoTo(false);
    });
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
