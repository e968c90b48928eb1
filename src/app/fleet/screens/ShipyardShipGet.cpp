/*
 * Shows a newly obtained ship and gives screen touches back when the panel goes. open fills the
 * labels and makes a tap call closePanel, while close ends the presentation from outside, shown or
 * not. Both lead to touchesBack, which releases the lock under the same owner name.
 */
#include "app/fleet/screens/ShipyardShipGet.h"

#include "app/base/SceneSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/tables/ShipTables.h"
#include "app/base/SceneKit.h"

namespace kh {

namespace {
void touchesBack() {
    SceneSystem::instance().setAllTouchEnable(true, ShipyardShipGet::kTouchOwner);
}
}  // namespace

std::shared_ptr<ShipyardShipGet> ShipyardShipGet::open(const msg::ShipData& ship) {
    auto p = build(kLayout);
    if (!p) {
        touchesBack();  // nothing to show: the touches must not stay off
        return nullptr;
    }
    p->ship.CopyFrom(ship);
    auto row = ShipDataLib::getShipDataById(ship.shipid());
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_shipyard_new_ship"));
    // The ship's own name wins; the table name stands in for an empty one, and with neither the
    // label stays empty.
    screen::label(p->layout.get(), "txt_name", ship.name().empty() && row ? row->name : ship.name());
    fleetui::quality(p->layout.get(), "txt_quality", row ? row->quality : 0);
    std::weak_ptr<ShipyardShipGet> weak = p;
    scenekit::onTap(*p->layout, [weak](engine::Vec2, engine::Vec2) {
        if (auto s = weak.lock()) s->closePanel();
    });
    return p;
}

void ShipyardShipGet::close() {
    ShipSystem::instance().shipGetPending = false;
    if (auto p = panel()) p->closePanel();
    else touchesBack();
}

void ShipyardShipGet::closePanel() {
    // Taken before the base class closes the panel, because afterwards the stack can no longer
    // tell whether this call ended a shown presentation.
    const bool wasOpen = isOnStack();
    ReplyScreen<ShipyardShipGet>::closePanel();
    if (wasOpen) touchesBack();
}

}  // namespace kh
