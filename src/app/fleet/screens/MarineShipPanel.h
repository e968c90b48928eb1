#pragma once
// One ship of the fleet, opened from its fleet cell: its name, level and
// values in the middle, its weapon slot above and its normal skill below,
// and the ship's own operations: the upgrade (one level, or the upgrade
// view's line first), the refit, the training, the choice of another ship
// for the position, the parts and the skills of the ship; `back` returns to
// the fleet screen. Each operation reaches the ship's existing screen or
// request.

#include <string>

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class MarineShipPanel : public FleetScreen<MarineShipPanel> {
public:
    static constexpr const char* kLayout = "marine_ship_panel";
    // The ship in fleet position `pos`; nullptr when the position holds none.
    static std::shared_ptr<MarineShipPanel> open(int pos, const std::string& shipId);
    std::string panelName() const override { return "MarineShipPanel"; }

    int pos = 1;
    std::string shipId;
    // Whether the upgrade view (the cost line of the next level) is shown.
    bool upgradeView = false;
    void showUpgradeView();
    void upgrade();
    void fill() override;
};

}  // namespace kh
