/*
 * Shows the aircraft of a ten-build on ten cards and offers ten more of the same type. Both result
 * calls end in showCards, which redraws the whole set, so nothing from an earlier result remains.
 * The PlaneSystem flag is up from a successful open until closePanel.
 */
#include "app/fleet/screens/PlaneBuyTenPanel.h"

#include "app/fleet/PlaneSystem.h"
#include "app/fleet/screens/PlaneBuySelectPanel.h"
#include "app/fleet/screens/PlaneTexts.h"

namespace kh {

std::shared_ptr<PlaneBuyTenPanel> PlaneBuyTenPanel::open(int buildType, const std::vector<int>& built) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->type_ = buildType;
    PlaneSystem::instance().openBuyTenPanel = true;
    std::weak_ptr<PlaneBuyTenPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_again", [weak] {
        if (auto s = weak.lock()) PlaneBuySelectPanel::tryBuild(s->type_, 10);
    });
    screen::onTap(p->layout.get(), "btn_ok", [] { close(); });
    refreshGet(built);
    return p;
}

void PlaneBuyTenPanel::closePanel() {
    PlaneSystem::instance().openBuyTenPanel = false;
    ReplyScreen::closePanel();
}

// Cards count from 1 and the list from 0. A card past count or past the end of built is drawn with
// 0, so a list of seven fills cards 1 to 7 and resets 8 to 10.
void PlaneBuyTenPanel::showCards(const std::vector<int>& built, std::size_t count) {
    for (int i = 1; i <= kCards; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        planetext::card(layout->getNode("item_" + std::to_string(i)), at < count && at < built.size() ? built[at] : 0);
    }
}

void PlaneBuyTenPanel::refreshGet(const std::vector<int>& built) {
    ifOpen([&built](PlaneBuyTenPanel& p) { p.showCards(built, kCards); });
}

void PlaneBuyTenPanel::showGetOne(const std::vector<int>& built) {
    // The limit of 1 puts the first aircraft on card 1 and resets the other nine.
    ifOpen([&built](PlaneBuyTenPanel& p) { p.showCards(built, 1); });
}

}  // namespace kh
