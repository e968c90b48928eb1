/*
 * Offers the ships that hold no fleet position and sends the player's choice for the position
 * given at opening. open builds the dialog, wires the buttons for that position and calls fill;
 * fill derives the offered ids from the positions and the ship list, and each row's button passes
 * its id to choose. choose only sends requests and leaves the rows alone; a later item refresh
 * event redraws them.
 */
#include "app/fleet/screens/ShipChangePanel.h"

#include <set>

#include "app/base/SceneKit.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/AlloyChangePanel.h"
#include "app/fleet/screens/FuWenPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/RefitPanel.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/ShipOptData.h"
#include "app/ports/fleet/FleetScreenShown.h"
#include "app/requests/SocketSender.h"

namespace kh {

std::shared_ptr<ShipChangePanel> ShipChangePanel::open(int pos) {
    // A dialog over the fleet screen, which stays in view behind it.
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->pos = pos;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_marine_choose_ship", {static_cast<long long>(pos)}));
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    // The refit, the alloys and the runes of the ship at this position.
    screen::label(p->layout.get(), "btn_refit_txt", fleetui::text("panel_marine_refit"));
    screen::label(p->layout.get(), "btn_alloy_txt", fleetui::text("panel_marine_alloy"));
    // The ship is looked up at the tap, not at opening, so the button follows a change of the ship
    // at this position.
    screen::onTap(p->layout.get(), "btn_refit", [pos] { RefitPanel::open(MarineSystem::shipAt(pos)); });
    screen::onTap(p->layout.get(), "btn_alloy", [pos] { AlloyChangePanel::open(pos); });
    screen::label(p->layout.get(), "btn_rune_txt", fleetui::text("panel_marine_rune"));
    screen::onTap(p->layout.get(), "btn_rune", [pos] { FuWenPanel::open(MarineSystem::shipAt(pos)); });
    MarinePanel::wireMedalButtons(p->layout.get(), pos);
    p->fill();
    // Sent after fill, so whoever handles the event finds the rows in place.
    dispatchGameEvent(ports::FleetScreenShown{ports::FleetScreenShown::Screen::ShipChoice});
    return p;
}

void ShipChangePanel::choose(const std::string& shipId) {
    // A support position takes its ship through the support request, whose
    // answer brings the positions.
    if (pos > kLinePositions) return SocketSender::instance().AssistShip(shipId, pos);
    // Positions 1 to 10 come here. The placing goes first, so that the list is asked for after it.
    ShipSystem::instance().SetSolider(shipId, pos);
    SocketSender::instance().getSoliderList();
}

void ShipChangePanel::fill() {
    LayoutNode* list = layout->getNode("list");
    if (list == nullptr) return;
    // Without this, each redraw would add its rows on top of the old ones.
    list->removeAllChildren();
    // A set of the placed ids makes the test for each owned ship a quick lookup.
    std::set<std::string> placed;
    for (const auto& id : MarineSystem::instance().positions()) placed.insert(id);
    offered.clear();
    for (const auto& e : ShipOptData::instance().getShipList())
        if (e && !placed.count(e->id())) offered.push_back(e->id());
    fleetui::show(layout.get(), "txt_empty", offered.empty());
    screen::label(layout.get(), "txt_empty", fleetui::text("panel_marine_no_ship"));
    std::weak_ptr<ShipChangePanel> weak = std::static_pointer_cast<ShipChangePanel>(shared_from_this());
    // offered keeps every free ship, but only the first seven get a row: with ten free ships, the
    // last three are in offered without a button.
    for (std::size_t i = 0; i < offered.size() && i < kRows; ++i) {
        auto ship = fleetui::ownedShip(offered[i]);
        auto r = fleetui::row(kRow);
        if (!r || !ship) return;
        screen::label(r.get(), "txt_name", fleetui::shipName(*ship));
        screen::label(r.get(), "txt_level", fleetui::text("panel_marine_level", {static_cast<long long>(ship->level())}));
        fleetui::quality(r.get(), "txt_quality", ship->baseData ? ship->baseData->quality : 0);
        screen::label(r.get(), "btn_choose_txt", fleetui::text("panel_marine_place"));
        // The handler takes its own copy of the id, since a redraw clears and refills offered.
        const std::string id = offered[i];
        screen::onTap(r.get(), "btn_choose", [weak, id] {
            if (auto s = weak.lock()) s->choose(id);
        });
        r->setName("ship_" + std::to_string(i + 1));
        // Rows run downwards 62 units apart: the third, with i = 2, stands at -124.
        r->setPosition(0, -static_cast<float>(i) * 62.0f);
        list->addChild(r);
    }
}

}  // namespace kh
