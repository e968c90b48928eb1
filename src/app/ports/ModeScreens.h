#pragma once
// The operations of the mode screens, the combat-mode hub's versus list and the
// event screens (not built yet) that other features and the layers below call.
// Each is a typed port (see platform/Port.h) named "Owner.operation", grouped
// by its owner; the owner binds it when the composition root registers the
// owner, and until then the call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::msg {
class DropList;
}

namespace kh::ports {

class ModeScreens : public Module<ModeScreens> {
public:
    // ---- the account-binding survey (activity 55 of the catalogue) ----
    struct {
        // The catalogue's build of its open list: sends the bind check while
        // none has been sent, then whether the survey is offered at that level.
        Port<void()> askBlind{"ActivityBlindUser.askBlind"};
        Port<bool(int level)> offered{"ActivityBlindUser.offered", false};
        Port<void()> new_{"ActivityBlindUser.new"};
        // The gift display the survey's reward preview opens (the services').
        Port<void(const msg::DropList&)> showGift{"VipBagOpenPanel.showGift"};
    } ActivityBlindUser;
};

inline ModeScreens& modeScreens() { return ModeScreens::instance(); }

}  // namespace kh::ports
