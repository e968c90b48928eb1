/*
 * Connects the reply ports for the refit and alloy screens to the static functions of those
 * panels, so that the callers need not include the panels. bindRefitAlloyPaperScreens checks that
 * the ports exist and then fills both groups. A port called before this has run does not reach
 * these screens.
 */
#include "app/fleet/screens/RefitAlloyPaperScreens.h"

#include "app/base/replies/ReplyPorts.h"
#include "app/fleet/screens/AlloyChangePanel.h"
#include "app/fleet/screens/AlloyDetailPanel.h"
#include "app/fleet/screens/AlloyResolvePanel.h"
#include "app/fleet/screens/RefitGaiZaoPanel.h"
#include "app/fleet/screens/RefitGengHuanPanel.h"
#include "app/fleet/screens/RefitPanel.h"

namespace kh {

namespace {

void bindRefit(ReplyPorts& r) {
    auto& s = r.RefitScreens;
    s.refresh.bind([] { RefitPanel::refresh(); });
    // The flag this port carries is dropped: a promotion redraws the screen as any other change
    // does.
    s.refreshPromoted.bind([](bool) { RefitPanel::refresh(); });
    s.gaiZaoUpdate.bind(RefitGaiZaoPanel::update);
    s.gaiZaoEffect.bind(RefitGaiZaoPanel::ShowPinZhiTeXiao);
    // The lambda drops the panel pointer that open returns.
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
}

}  // namespace

void bindRefitAlloyPaperScreens() {
    // Comes before instance(), so nothing is bound when there are no ports.
    if (!ReplyPorts::exists()) return;
    auto& r = ReplyPorts::instance();
    bindRefit(r);
    bindAlloys(r);
}

}  // namespace kh
