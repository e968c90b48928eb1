/*
 * Shows the aircraft of a single build and offers another build of the same type. Opening stores
 * the type for the again button, raises the PlaneSystem flag and draws the result through
 * refreshGet, which later results use as well. Closing lowers the flag.
 */
#include "app/fleet/screens/PlaneBuyOnePanel.h"

#include "app/fleet/PlaneSystem.h"
#include "app/fleet/screens/PlaneBuySelectPanel.h"
#include "app/fleet/screens/PlaneTexts.h"

namespace kh {

std::shared_ptr<PlaneBuyOnePanel> PlaneBuyOnePanel::open(int buildType, const std::vector<int>& built) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->type_ = buildType;
    PlaneSystem::instance().openBuyOnePanel = true;
    std::weak_ptr<PlaneBuyOnePanel> weak = p;
    // The panel owns the layout that holds this handler, so a shared pointer here would keep both
    // alive.
    screen::onTap(p->layout.get(), "btn_again", [weak] {
        if (auto s = weak.lock()) PlaneBuySelectPanel::tryBuild(s->type_, 1);
    });
    screen::onTap(p->layout.get(), "btn_ok", [] { close(); });
    refreshGet(built);
    return p;
}

void PlaneBuyOnePanel::closePanel() {
    PlaneSystem::instance().openBuyOnePanel = false;
    ReplyScreen::closePanel();
}

void PlaneBuyOnePanel::refreshGet(const std::vector<int>& built) {
    // Shows just the first id; an empty result draws the card with 0.
    ifOpen([&built](PlaneBuyOnePanel& p) { planetext::card(p.layout->getNode("item_1"), built.empty() ? 0 : built.front()); });
}

}  // namespace kh
