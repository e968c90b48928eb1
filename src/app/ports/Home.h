#pragma once
// The operations of the home port, its screen, the main tick and the player
// screens that other features and the reply table call: one contract, bound
// by the home feature (HomeContract, app/home).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ports/Places.h"
#include "platform/Contract.h"

namespace kh::engine {
class Node;
}

namespace kh::ports {

struct Home : Contract<Home> {
    static constexpr const char* kContractName = "Home";

    // The node that holds the chat feed ("bottomLeft/chatNode"), or nullptr.
    virtual engine::Node* chatNode() { return unbound<engine::Node*>("chatNode", nullptr); }
    // Whether the notification settings screen is open (the server's
    // settings then arm no reminders).
    virtual bool isAlarmSettingsOpen() { return unbound("isAlarmSettingsOpen", false); }

    // ---- the panel stack ----
    // Whether the first panel over the scene may replace the live scene by its
    // picture (not after a lost encounter, in the tutorial or over the activity screen).
    virtual bool scenePictureAllowed() { return unbound("scenePictureAllowed", false); }
};

}  // namespace kh::ports
