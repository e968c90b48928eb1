#pragma once
// The choice of a ship for one fleet position: the ships that stand in no
// position, each with a place button that sends the placing and asks for the
// fleet positions again (a support position, 11-14, sends its own request,
// whose answer brings them). The placing's reply closes the dialog.

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class ShipChangePanel : public FleetScreen<ShipChangePanel> {
public:
    static constexpr const char* kLayout = "ship_change_panel";
    static constexpr const char* kRow = "ship_change_item";
    static constexpr int kRows = 7;
    // Positions above this one are the support positions.
    static constexpr int kLinePositions = 10;
    static std::shared_ptr<ShipChangePanel> open(int pos);
    static void CloseWindow() { close(); }
    std::string panelName() const override { return "ShipChangePanel"; }

    int pos = 1;
    // The ship ids offered, in list order.
    std::vector<std::string> offered;
    void choose(const std::string& shipId);

    // Redraws from the models.
    void fill() override;
};

}  // namespace kh
