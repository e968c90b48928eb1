#pragma once
// The result of the upgrade of one ship: the dock sends it, the reply hands the code here and
// the text of the code is shown ("panel_ship_upgrade_res_" + code; 0 is success). The dock
// redraws from the ship pushes that follow a success.

namespace kh {

class ShipupgradePanel {
public:
    static void Wind_Words(int res);
};

}  // namespace kh
