#pragma once
// The home port's side of what the models ask of it (models/needs/HomeNeeds.h):
// its top bar, building plates and power-change display.

#include "app/models/needs/HomeNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class HomeModelNeeds final : public Module<HomeModelNeeds>, public modelneeds::Home {
public:
    void stateChanged(const std::string& state) override;
    void UpdateVip() override;
    void UpdateMilitary() override;
    void showBuildFlag() override;
    void showPowerChange(long long oldPower, long long diff) override;
};

}  // namespace kh
