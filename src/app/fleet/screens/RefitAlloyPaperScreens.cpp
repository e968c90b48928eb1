#include "app/fleet/screens/RefitAlloyPaperScreens.h"

#include "app/fleet/AlloySystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Fleet.h"
#include "app/ports/Gear.h"
#include "app/fleet/screens/AlloyChangePanel.h"
#include "app/fleet/screens/AlloyDetailPanel.h"
#include "app/fleet/screens/AlloyResolvePanel.h"
#include "app/fleet/screens/ChangePanel.h"
#include "app/fleet/screens/PaperPieceFromPanel.h"
#include "app/fleet/screens/PaperPieceOutComePanel.h"
#include "app/fleet/screens/PieceSelectPanel.h"
#include "app/fleet/screens/QualityPanel.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "app/fleet/screens/RefitGaiZaoPanel.h"
#include "app/fleet/screens/RefitGengHuanPanel.h"
#include "app/fleet/screens/RefitPanel.h"

namespace kh {

namespace {

void bindRefit(ReplyPorts& r) {
    auto& s = r.RefitScreens;
    s.refresh.bind([] { RefitPanel::refresh(); });
    s.refreshPromoted.bind([](bool) { RefitPanel::refresh(); });
    s.gaiZaoUpdate.bind(RefitGaiZaoPanel::update);
    s.gaiZaoEffect.bind(RefitGaiZaoPanel::ShowPinZhiTeXiao);
    s.gengHuanOpen.bind([] { RefitGengHuanPanel::open(); });
    s.gengHuanUpdate.bind(RefitGengHuanPanel::update);
    s.gengHuanClose.bind(RefitGengHuanPanel::close);
    // From the fleet screen: the refit of the ship at a fleet position (the
    // first refittable ship when that position holds none).
    ports::gear().RefitPanel.new_.bind([](int position) { RefitPanel::open(MarineSystem::shipAt(position)); });
}

void bindAlloys(ReplyPorts& r) {
    auto& s = r.AlloyScreens;
    s.ChangeSuccess.bind(AlloyChangePanel::ChangeSuccess);
    s.upgradeSuc.bind(AlloyDetailPanel::upgradeSuc);
    s.refreshExpPool.bind(AlloyDetailPanel::refreshExpPool);
    s.resolveIsOpen.bind([] { return AlloyResolvePanel::isOpen(); });
    s.showFusionSucc.bind(AlloyResolvePanel::showFusionSucc);
    s.clearSelected.bind(AlloyResolvePanel::clearSelected);
    s.resolveRefresh.bind([] { AlloyResolvePanel::refresh(); });
    s.resolveExpPool.bind(AlloyResolvePanel::refreshExpPool);
    s.refreshCheckAutoResolve.bind(AlloyResolvePanel::refreshCheckAutoResolve);
    // Every fleet list shows the stat changes that a fitting change recorded.
    if (FleetPorts::exists())
        FleetPorts::instance().AlloySystem.ShowChangeNum.bind([] {
            if (AlloySystem::exists()) AlloySystem::instance().ShowChangeNum();
        });
    // From the fleet screen: the alloys of the ship at a fleet position.
    ports::gear().AlloyChangePanel.new_.bind([](int position) { AlloyChangePanel::open(position); });
    ports::gear().AlloyResolvePanel.new_.bind([] { AlloyResolvePanel::open(); });
}

// The node named `name` below `root`, depth first; nullptr when none is.
engine::Node* findNamed(engine::Node& root, const std::string& name) {
    if (root.getName() == name) return &root;
    for (const auto& c : root.getChildren())
        if (auto* n = c ? findNamed(*c, name) : nullptr) return n;
    return nullptr;
}

void bindPaper(ReplyPorts& r) {
    if (FleetPorts::exists()) {
        auto& f = FleetPorts::instance();
        f.PaperPieceFromPanel.new_.bind([](int id, bool captain) { PaperPieceFromPanel::open(id, captain); });
        f.PaperPieceOutComePanel.new_.bind([](int id) {
            PaperPieceOutComePanel::open(id, PaperSystem::exists() ? PaperSystem::instance().showShipItem : nullptr);
        });
        f.QualityPanel.new_.bind([] { QualityPanel::open(); });
        f.ChangePanel.new_.bind([](int item, int type) { ChangePanel::open(item, type); });
        f.SelectResult.eight.bind(EightSelectOnePanel::selectResult);
        f.SelectResult.twoToOne.bind(ShipAndCpS2to1Panel::selectResult);
        f.SelectResult.sixteen.bind(SixteenSelectOnePanel::selectResult);
        f.SelectResult.four.bind(FourSelectOnePanel::selectResult);
    }
    // While a source screen is open, the campaign's lists update what it shows
    // instead of entering the campaign map.
    r.PaperSystem.pieceFromPanelOpen.bind([] { return PaperPieceFromPanel::isOpen(); });
    r.PaperSystem.pieceOutComePanelOpen.bind([] { return PaperPieceOutComePanel::isOpen(); });
    // (box id, piece ids): the bag opens a box.
    auto& gear = ports::gear();
    gear.EightSelectOnePanel.new_.bind(openGiftBox<EightSelectOnePanel>);
    gear.ShipAndCpS2to1Panel.new_.bind(openGiftBox<ShipAndCpS2to1Panel>);
    gear.SixteenSelectOnePanel.new_.bind(openGiftBox<SixteenSelectOnePanel>);
    gear.FourSelectOnePanel.new_.bind(openGiftBox<FourSelectOnePanel>);
    gear.PaperPieceFromPanel.refreshList.bind([] { PaperPieceFromPanel::refreshList(); });
    gear.PaperPieceOutComePanel.refreshList.bind([] { PaperPieceOutComePanel::refreshList(); });
    // The campaign map names the elite campaign it built; the pointer needs
    // that campaign's icon ("icon_<id>") in the running scene.
    // A map that is still being built is in the scene by the next frame.
    ports::fleet().PaperSystem.onStepSpecialStage.bind([](int campaign) {
        const std::string name = "icon_" + std::to_string(campaign);
        auto point = [name] {
            auto* e = engine::Engine::currentOrNull();
            engine::Scene* scene = e ? e->director().getRunningScene() : nullptr;
            engine::Node* icon = scene ? findNamed(*scene, name) : nullptr;
            if (icon) PaperSystem::onStepSpecialStage(*icon);
            return icon != nullptr;
        };
        if (point()) return;
        if (auto* e = engine::Engine::currentOrNull()) e->scheduler().scheduleOnce([point](float) { point(); }, 0.0f);
    });
}

}  // namespace

void bindRefitAlloyPaperScreens() {
    if (!ReplyPorts::exists()) return;
    auto& r = ReplyPorts::instance();
    bindRefit(r);
    bindAlloys(r);
    bindPaper(r);
}

}  // namespace kh
