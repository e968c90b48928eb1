/*
 * Shows the text of an upgrade's result code, then refreshes the dock.
 */
#include "app/fleet/screens/ShipupgradePanel.h"

#include "app/fleet/screens/DockPanel.h"

namespace kh {

void ShipupgradePanel::Wind_Words(int res) {
    screen::toastCode("panel_ship_upgrade_res_", res);
    DockPanel::refresh();
}

}  // namespace kh
