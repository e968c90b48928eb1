#pragma once
// The ship-obtained presentation: the new ship's grade and name over the
// shipyard. The build reply closes it, and so does a tap; touches, which the
// ship controller turned off to show it, come back when it goes.

#include "app/fleet/screens/FleetScreen.h"
#include "fleet_records.pb.h"

namespace kh {

class ShipyardShipGet : public ReplyScreen<ShipyardShipGet> {
public:
    static constexpr const char* kLayout = "shipyard_ship_get";
    // The touch-lock owner of the presentation.
    static constexpr const char* kTouchOwner = "ShipyardShipGet";
    static std::shared_ptr<ShipyardShipGet> open(const msg::ShipData& ship);
    // Closes it when open; either way the touches it took come back (the
    // build reply may come before the presentation was shown).
    static void close();
    std::string panelName() const override { return "ShipyardShipGet"; }
    void closePanel() override;

    msg::ShipData ship;
};

}  // namespace kh
