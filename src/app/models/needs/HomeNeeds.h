#pragma once
// What the models ask of the home port: its red dots and plates redrawn when
// a value they show changed (the VIP level, the military rank, the building
// flags), and the power-change display. The home port implements it
// (HomeModelNeeds) and binds it where its modules are added; until then each
// call does nothing (see platform/Contract.h).

#include <string>

#include "platform/Contract.h"

namespace kh::modelneeds {

struct Home : Contract<Home> {
    static constexpr const char* kContractName = "ModelNeeds.Home";

    // A state the home port's dots read changed, by its name ("playerLevel").
    virtual void stateChanged(const std::string& /*state*/) { unbound("stateChanged"); }
    virtual void UpdateVip() { unbound("UpdateVip"); }
    virtual void UpdateMilitary() { unbound("UpdateMilitary"); }
    // The buildings' upgrade flags.
    virtual void showBuildFlag() { unbound("showBuildFlag"); }
    // The fleet power went from oldPower by diff.
    virtual void showPowerChange(long long /*oldPower*/, long long /*diff*/) { unbound("showPowerChange"); }
};

}  // namespace kh::modelneeds
