/*
 * Passes the binding call straight on to the active-game panel's own function; nothing is stored
 * or returned here.
 */
#include "app/campaign/screens/PveScreenPorts.h"

#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/screens/FleetRaidScreens.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/campaign/screens/ActiveGamePanel.h"

namespace kh {

void bindPveScreenPorts() {
    bindActiveGamePanel();
}

}  // namespace kh
