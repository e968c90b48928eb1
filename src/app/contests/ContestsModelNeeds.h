#pragma once
// The contests' side of what the models ask of them
// (models/needs/ContestsNeeds.h): the all-game ranking board.

#include "app/models/needs/ContestsNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class ContestsModelNeeds final : public Module<ContestsModelNeeds>, public modelneeds::Contests {
public:
    bool getPanelIsOpen() override;
    void openRankList2() override;
};

}  // namespace kh
