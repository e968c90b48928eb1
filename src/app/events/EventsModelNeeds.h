#pragma once
// The events' side of what the models ask of them (models/needs/EventsNeeds.h):
// the Christmas tree and treasure screens.

#include "app/models/needs/EventsNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class EventsModelNeeds final : public Module<EventsModelNeeds>, public modelneeds::Events {
public:
    void openChristmasTree() override;
    void updateChristmasTree() override;
    void showChristmasTreeDrops() override;
    void updateChristmasTreeUI() override;
    void openChristmasTreasure() override;
    void updateChristmasTreasureUI() override;
};

}  // namespace kh
