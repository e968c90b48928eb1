#pragma once
// The upgrade dialog of one rune slot, over the rune screen: the slot's
// rune, its level now and after the upgrade, and the confirmation that sends
// it. A successful reply closes it (onCloseBtnClicked); a refused one leaves
// it open under its toast.

#include <string>

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class FuWenUpgradePanel : public FleetScreen<FuWenUpgradePanel> {
public:
    static constexpr const char* kLayout = "fuwen_upgrade_panel";
    // Opens for a slot 1-4 of a ship of the player's list; nullptr otherwise.
    static std::shared_ptr<FuWenUpgradePanel> open(const std::string& shipId, int slot);
    std::string panelName() const override { return "FuWenUpgradePanel"; }
    // Closes the dialog; nothing while it is closed.
    static void onCloseBtnClicked() { close(); }

    void confirm();

    std::string shipId;
    int slot = 1;

    void fill() override;
};

}  // namespace kh
