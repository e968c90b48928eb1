#pragma once
// The activities' side of what the models ask of them
// (models/needs/ActivitiesNeeds.h): the welfare window's redraws and the
// activity hub's share code and refresh code. Without the hub in the set (a
// teardown, a restart) a hub call does nothing.

#include "app/models/needs/ActivitiesNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivitiesModelNeeds final : public Module<ActivitiesModelNeeds>, public modelneeds::Activities {
public:
    bool getYQPanel() override;
    void setSRPieceNum() override;
    void TraineeSetData(int id, int n) override;
    void getShereCDKey() override;
    void setRefreshFlag(int code) override;
};

}  // namespace kh
