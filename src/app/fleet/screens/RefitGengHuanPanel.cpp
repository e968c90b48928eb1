/*
 * Puts a ship's present final-refit lines beside the newly drawn ones and lets the player take the
 * new set. The ship comes from the open RefitGaiZaoPanel, and both lists are drawn by its
 * drawLines. The take button only sends the request and leaves the view open, while cancel closes
 * it and sends nothing.
 */
#include "app/fleet/screens/RefitGengHuanPanel.h"

#include "app/fleet/RefitSystem.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/RefitGaiZaoPanel.h"

namespace kh {

std::shared_ptr<RefitGengHuanPanel> RefitGengHuanPanel::open() {
    const std::string ship = RefitGaiZaoPanel::shownShip();
    // shownShip is empty while the final refit is closed, and then there is nothing to compare.
    if (ship.empty()) return nullptr;
    // A dialog over the refit screen, which stays in view behind it.
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // Must be set before update() below, which reads the ship from the panel.
    p->shipId = ship;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_refit_exchange"));
    screen::label(root, "txt_old", fleetui::text("panel_refit_exchange_old"));
    screen::label(root, "txt_new", fleetui::text("panel_refit_exchange_new"));
    screen::label(root, "btn_take_txt", fleetui::text("panel_refit_exchange_take"));
    screen::label(root, "btn_cancel_txt", fleetui::text("panel_refit_exchange_cancel"));
    screen::onTap(root, "btn_take", [ship] { RefitSystem::change(RefitSystem::kFinalTake, ship); });
    screen::onTap(root, "btn_cancel", [] { close(); });
    update();
    return p;
}

void RefitGengHuanPanel::update() {
    auto p = panel();
    if (!p) return;
    const auto f = RefitGaiZaoPanel::finalOf(p->shipId);
    // Both lists are drawn without lock buttons, so locks cannot be changed from here.
    RefitGaiZaoPanel::drawLines(p->layout->getNode("old"), f.buffers(), false);
    RefitGaiZaoPanel::drawLines(p->layout->getNode("new"), f.randombuffers(), false);
}

}  // namespace kh
