/*
 * Answers an upgrade result by toasting its code, then refreshing the dock.
 */
#include "app/ui/panel/fleet/ShipupgradePanel.h"

#include "app/ui/panel/fleet/DockPanel.h"

namespace kh {

void ShipupgradePanel::Wind_Words(int res) {
    screen::toastCode("panel_ship_upgrade_res_", res);
    DockPanel::refresh();
}

}  // namespace kh
