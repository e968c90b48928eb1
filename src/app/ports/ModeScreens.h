#pragma once
// The operations of the screens of features still to come that other
// features call: the gift display the account-binding survey previews its
// reward in. Each is a typed port (see platform/Port.h) named
// "Owner.operation", grouped by its caller; the owner binds it when the
// composition root registers the owner, and until then the call does its
// least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::msg {
class DropList;
}

namespace kh::ports {

class ModeScreens : public Module<ModeScreens> {
public:
    // ---- the account-binding survey (activity 55 of the bar) ----
    struct {
        // The gift display the survey's reward preview opens (the services').
        Port<void(const msg::DropList&)> showGift{"VipBagOpenPanel.showGift"};
    } ActivityBlindUser;
};

inline ModeScreens& modeScreens() { return ModeScreens::instance(); }

}  // namespace kh::ports
