// The binding of the fleet's reward display: it answers the fleet port that
// the other features' rewards call it by.

#include "app/fleet/FleetModules.h"
#include "app/base/replies/FleetPorts.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/ShipScreens.h"

namespace kh {

void bindFleetSubScreens(FleetPorts& p) {
    // The reward display serves the other features' rewards.
    p.AtlasScreens.bagTenOpen.bind([](const msg::DropList& drops, int kind) { BagTenOpenPanel::new_(drops, kind); });
}

}  // namespace kh
