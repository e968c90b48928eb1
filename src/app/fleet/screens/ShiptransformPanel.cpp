/*
 * Shows the text of a remould's result code, then refreshes the dock.
 */
#include "app/fleet/screens/ShiptransformPanel.h"

#include "app/fleet/screens/DockPanel.h"

namespace kh {

void ShiptransformPanel::Wind_Words(int res) {
    screen::toastCode("panel_ship_remould_res_", res);
    DockPanel::refresh();
}

}  // namespace kh
