#include "app/activities/ActivitiesModelNeeds.h"

#include "app/activities/ActivityHub.h"
#include "app/activities/screens/ActivityPanel.h"

namespace kh {

// No view of the window depends on the VIP level.
bool ActivitiesModelNeeds::getYQPanel() { return false; }

// The senior blueprint count redraws the open window.
void ActivitiesModelNeeds::setSRPieceNum() { ActivityPanel::redrawOpen(); }

void ActivitiesModelNeeds::TraineeSetData(int id, int n) { ActivityPanel::TraineeSetData(id, n); }

void ActivitiesModelNeeds::getShereCDKey() {
    ActivityHub::instance().getShereCDKey();
}

void ActivitiesModelNeeds::setRefreshFlag(int code) {
    ActivityHub::instance().setRefreshFlag(code);
}

}  // namespace kh
