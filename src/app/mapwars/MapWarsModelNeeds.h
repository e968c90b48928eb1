#pragma once
// The map wars' side of what the models ask of them (models/needs/MapWarsNeeds.h):
// the camp battles' chat marks.

#include "app/models/needs/MapWarsNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class MapWarsModelNeeds final : public Module<MapWarsModelNeeds>, public modelneeds::MapWars {
public:
    void showCampChatCanUse() override;
    void showGlobalCampChatCanUse() override;
};

}  // namespace kh
