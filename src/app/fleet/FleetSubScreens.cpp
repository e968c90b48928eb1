// The bindings of the fleet's reward display, atlas notices and all-upgrade
// results: they answer the fleet ports and the reply ports that the other
// features' rewards and the fleet's reply families call them by.

#include "app/fleet/FleetModules.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/ShipScreens.h"

namespace kh {

void bindFleetSubScreens(FleetPorts& p) {
    // The reward display serves the other features' rewards.
    p.AtlasScreens.bagTenOpen.bind([](const msg::DropList& drops, int kind) { BagTenOpenPanel::new_(drops, kind); });
}

void bindFleetSubScreenReplyPorts(ReplyPorts& p) {
    // The one reward display serves the other families' rewards too.
    p.PlaneScreens.showPlaneMsg.bind(AtlasMainPanel::showPlaneMsg);
    p.MedalScreens.showMedalMsg.bind(AtlasMainPanel::showMedalMsg);
    p.SeikoScreens.allUpgradeResult.bind(MarineAllUpgradeResultForSeikoPanel::new_);
}

}  // namespace kh
