#include "app/fleet/screens/RefitAlloyPaperScreens.h"

#include "app/fleet/AlloySystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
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
}

void bindPaper() {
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
}

}  // namespace

void bindRefitAlloyPaperScreens() {
    if (!ReplyPorts::exists()) return;
    auto& r = ReplyPorts::instance();
    bindRefit(r);
    bindAlloys(r);
    bindPaper();
}

}  // namespace kh
