#pragma once
// The operations of the home port, its screen, the main tick and the player
// screens that other features and the reply table call: one contract, bound
// by the home feature (HomeContract, app/home).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Contract.h"

namespace kh::ports {

struct Home : Contract<Home> {
    static constexpr const char* kContractName = "Home";

    // ---- the panel stack ----
    // Whether the first panel over the scene may replace the live scene by its
    // picture (not after a lost encounter, in the tutorial or over the activity screen).
    virtual bool scenePictureAllowed() { return unbound("scenePictureAllowed", false); }
};

}  // namespace kh::ports
